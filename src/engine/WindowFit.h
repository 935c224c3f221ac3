#pragma once
// Where the first window opens: the game's own size where the screen has room for it, else the
// largest window of the same shape that fits with its decorations, centred in the usable area.
#include "engine/Math.h"

namespace engine {

struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The window manager's frame around the window's drawing area, in screen pixels.
struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// `usable` is the display's area without panels and docks; the result is the drawing area's place
// and size. `preferred` gives the shape; the window is never made smaller than `minimum`.
ScreenRect FitWindow(const ScreenRect& usable, const WindowBorders& borders, Vector2 preferred, Vector2 minimum);

}  // namespace engine
