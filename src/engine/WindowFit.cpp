#include "engine/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScreenRect FitWindow(const ScreenRect& usable, const WindowBorders& borders, Vector2 preferred, Vector2 minimum) {
    const int roomW = usable.w - borders.left - borders.right, roomH = usable.h - borders.top - borders.bottom;
    const auto prefW = static_cast<double>(preferred.x), prefH = static_cast<double>(preferred.y);
    // Never larger than the game's own size: more pixels only cost drawing time.
    const int tallest = std::min({static_cast<int>(prefH), roomH, static_cast<int>(std::floor(roomW * prefH / prefW))});
    ScreenRect window;
    window.h = std::max(tallest, static_cast<int>(minimum.y));
    window.w = static_cast<int>(std::lround(window.h * prefW / prefH));
    // A screen smaller than the smallest window keeps the title bar on screen, where it can be grabbed.
    window.x = usable.x + borders.left + std::max(0, (roomW - window.w) / 2);
    window.y = usable.y + borders.top + std::max(0, (roomH - window.h) / 2);
    return window;
}

}  // namespace engine
