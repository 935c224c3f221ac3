// Where a guide's hole and tip go: the hole centred on its target as far as the screen allows,
// the tip beside the hole and never over it.
#include <gtest/gtest.h>

#include "redeem/GuideHole.h"

namespace {

using engine::Rect;
using Redeem::GuideHole::Beside;
using Redeem::GuideHole::Grown;

constexpr Rect kScreen{0, 0, 1080, 1920};

TEST(GuideHole, TheMarginShrinksEvenlyToWhatTheScreenLeaves) {
    struct Case {
        Rect bounds;
        float margin;
        Rect hole;
    };
    const Case cases[] = {
        {{400, 800, 200, 100}, 50, {350, 750, 300, 200}},  // room all round
        {{374, 40, 330, 103}, 50, {334, 0, 410, 183}},     // 40 above, so 40 each side
        {{0, 900, 1080, 100}, 20, {0, 900, 1080, 100}},     // as wide as the screen: no margin
        {{10, 10, 100, 100}, 0, {10, 10, 100, 100}},
    };
    for (const Case& c : cases) EXPECT_EQ(Grown(c.bounds, c.margin, kScreen), c.hole) << c.bounds.x << ", " << c.bounds.y;
}

TEST(GuideHole, ATipStaysOnTheScreenAndOffTheHole) {
    struct Case {
        const char* what;
        Rect box, hole, placed;
    };
    const Case cases[] = {
        {"fits where asked", {160, 300, 760, 220}, {40, 570, 1000, 330}, {160, 300, 760, 220}},
        {"pushed back onto the screen", {-50, 1800, 760, 220}, {40, 100, 200, 200}, {0, 1700, 760, 220}},
        {"above a hole at the top goes below it", {160, -230, 760, 220}, {40, 30, 1000, 150}, {160, 220, 760, 220}},
        {"left of a hole at the left edge goes right", {-700, 1760, 700, 110}, {20, 1750, 130, 150}, {170, 1760, 700, 110}},
        {"no side is free: kept on the screen", {160, -270, 760, 220}, kScreen, {160, 0, 760, 220}},
    };
    for (const Case& c : cases) EXPECT_EQ(Beside(c.box, c.hole, kScreen), c.placed) << c.what;
}

}  // namespace
