// Where the first window opens on the screens players have: whole, with the game's shape, centred
// in the area panels leave, and never smaller than the smallest window.
#include <gtest/gtest.h>

#include <string>

#include "engine/WindowFit.h"

namespace {

using engine::FitWindow;
using engine::ScreenRect;
using engine::WindowBorders;

struct FitCase {
    std::string screen;
    ScreenRect usable;
    WindowBorders borders;
    ScreenRect window;
};

TEST(WindowFit, TheFirstWindowFitsTheScreenWithItsDecorations) {
    const FitCase cases[] = {
        // A laptop with a 40-pixel task bar: 540 x 960 would open above the screen's top.
        {"1366x768", {0, 0, 1366, 728}, {37, 0, 0, 0}, {488, 37, 389, 691}},
        {"1366x768, frame unknown", {0, 0, 1366, 728}, {}, {478, 0, 410, 728}},
        {"1920x1080", {0, 0, 1920, 1040}, {30, 1, 1, 1}, {690, 54, 540, 960}},
        {"3840x2160", {0, 0, 3840, 2160}, {30, 0, 0, 0}, {1650, 615, 540, 960}},
        {"800x600", {0, 0, 800, 600}, {30, 0, 0, 0}, {239, 30, 321, 570}},
        {"1080x1920 portrait", {0, 0, 1080, 1920}, {30, 0, 0, 0}, {270, 495, 540, 960}},
        {"second screen, panel on top", {1920, 32, 1366, 736}, {30, 0, 0, 0}, {2404, 62, 397, 706}},
        {"smaller than the smallest window", {0, 0, 320, 240}, {30, 0, 0, 0}, {25, 30, 270, 480}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.screen);
        const ScreenRect got = FitWindow(c.usable, c.borders, {540, 960}, {270, 480});
        EXPECT_EQ(got, c.window) << got.x << "," << got.y << " " << got.w << "x" << got.h;
        EXPECT_NEAR(static_cast<double>(got.w) / got.h, 9.0 / 16.0, 1.0 / got.h);
    }
}

}  // namespace
