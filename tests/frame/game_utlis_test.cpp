/*
 * Pins down the static helpers for level display, curved paths, angles, colours, list text and
 * random picks with worked values. The helpers are called directly, without a running app or
 * shared state. Many cases sit on the edges, such as zero segments, equal points, empty lists and
 * unreadable colours, where a plain result is expected and not an error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frame/utils/GameUtlis.h"

namespace {

using engine::Vector3;
using KXBASE::GameUtlis;

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(GameUtlisLevels, LevelsMapToDisplayIndexAndSuffix) {
    struct Case { int64_t level, id; const char* suffix; };
    // Levels 1 to 11 show as themselves. From there each suffix spans ten levels shown as 2 to 11:
    // 12 to 21 carry K, 22 to 31 B and 32 to 41 M. Level 0 stays 0 without a suffix.
    const Case cases[] = {{1, 1, ""},   {11, 11, ""},  {12, 2, "K"}, {21, 11, "K"}, {22, 2, "B"},
                          {31, 11, "B"}, {32, 2, "M"}, {41, 11, "M"}, {0, 0, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(GameUtlis::GetArrayId(c.level), c.id) << c.level;
        EXPECT_EQ(GameUtlis::GetSuffix(c.level), c.suffix) << c.level;
    }
}

TEST(GameUtlisLevels, ExpToLogIsExactOnEveryPowerOfTwo) {
    // 62 is the last exponent tested because 1 << 63 does not fit a positive int64_t. Adding one
    // to each power must not change the result, which is rounded down.
    for (int64_t level = 1; level < 63; ++level) {
        EXPECT_EQ(GameUtlis::ExpToLog(int64_t{1} << level), level);
        EXPECT_EQ(GameUtlis::ExpToLog((int64_t{1} << level) + 1), level);
    }
    EXPECT_EQ(GameUtlis::ExpToLog(3), 1);
    EXPECT_EQ(GameUtlis::ExpToLog(1), 0);
    // Zero has no logarithm; the helper answers 0, the same as for 1.
    EXPECT_EQ(GameUtlis::ExpToLog(0), 0);
}

TEST(GameUtlisPath, OneSegmentIsJustTheEnd) {
    const auto path = GameUtlis::Path({0, 0, 0}, {4, 2, 0}, {9, 9, 0}, 1);
    ASSERT_EQ(path.size(), 1u);
    // The only point lies at t = 1, where the control point has no weight, so {9, 9, 0} leaves no
    // trace.
    ExpectNear(path[0], {4, 2, 0});
    EXPECT_TRUE(GameUtlis::Path({0, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0).empty());
}

TEST(GameUtlisPath, StraightControlPointGivesEvenStepsWithoutTheStart) {
    const Vector3 start{0, 0, 0}, end{10, -5, 2};
    // The control point is the midpoint of start and end, which makes the curve an evenly paced
    // line. Entry i lies at t = (i + 1) / 50, so the first is at 0.02 and entry 24 at 0.5.
    const auto path = GameUtlis::Path(start, end, Vector3{5, -2.5f, 1}, 50);
    ASSERT_EQ(path.size(), 50u);
    ExpectNear(path.front(), {0.2f, -0.1f, 0.04f});
    ExpectNear(path[24], {5, -2.5f, 1});
    ExpectNear(path.back(), end);
}

TEST(GameUtlisPath, BezierPointWeighsTheControlPoint) {
    const Vector3 start{0, 0, 0}, center{1, 2, 0}, end{2, 0, 0};
    ExpectNear(GameUtlis::GetBezierPoint(0, start, center, end), start);
    ExpectNear(GameUtlis::GetBezierPoint(1, start, center, end), end);
    ExpectNear(GameUtlis::GetBezierPoint(0.5f, start, center, end), {1, 1, 0});
    // At t = 0.25 the weights are 0.5625, 0.375 and 0.0625, so x = 0.375 + 0.125 = 0.5 and y =
    // 0.375 * 2 = 0.75.
    ExpectNear(GameUtlis::GetBezierPoint(0.25f, start, center, end), {0.5f, 0.75f, 0});
}

TEST(GameUtlisAngle, DownwardsDirectionsReadAsMoreThan180) {
    struct Case { Vector3 end; float degrees; };
    // Angles run counterclockwise from the x axis in the range 0 to 360, so {-1, -1} reads 225 and
    // not -135. Two equal points give 0.
    const Case cases[] = {{{1, 0, 0}, 0},   {{1, 1, 0}, 45},    {{0, 1, 0}, 90},  {{-1, 0, 0}, 180},
                          {{-1, -1, 0}, 225}, {{0, -1, 0}, 270}, {{1, -1, 0}, 315}, {{0, 0, 0}, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(GameUtlis::Angle({0, 0, 0}, c.end), c.degrees, 1e-3f) << c.end.x << "," << c.end.y;
    // Only the difference counts: {0, -2} points straight down.
    EXPECT_NEAR(GameUtlis::Angle({3, 3, 0}, {3, 1, 0}), 270, 1e-3f);
}

TEST(GameUtlisText, ColoursAndLists) {
    const auto green = GameUtlis::ChangeColor("#65B162");
    EXPECT_NEAR(green.r, 0x65 / 255.f, 1e-4f);
    EXPECT_NEAR(green.g, 0xB1 / 255.f, 1e-4f);
    EXPECT_NEAR(green.a, 1, 1e-4f);
    EXPECT_EQ(GameUtlis::ChangeColor("green?"), engine::Color::Clear());
    EXPECT_EQ(GameUtlis::ChangeColor(""), engine::Color::Clear());

    EXPECT_EQ(GameUtlis::ArrayToString(std::vector<int>{}), "");
    EXPECT_EQ(GameUtlis::ArrayToString(std::vector<int64_t>{2, 4, 8}), "2,4,8");
    EXPECT_EQ(GameUtlis::ArrayToString(std::vector<double>{0.5, 2}), "0.5,2");
    EXPECT_EQ(GameUtlis::ArrayToString(std::vector<std::string>{"a", "b c"}), "a,b c");

    // A list of pairs keeps its own order; a sorted map would put "en" before "zh".
    const std::vector<std::pair<std::string, std::string>> languages{{"zh", "中文"}, {"en", "English"}};
    EXPECT_EQ(GameUtlis::DicToKeyArray(languages), (std::vector<std::string>{"zh", "en"}));
    EXPECT_EQ(GameUtlis::DicToValueArray(languages), (std::vector<std::string>{"中文", "English"}));
    EXPECT_TRUE(GameUtlis::GetArrayIsHaveItem({2, 4, 8}, 4));
    EXPECT_FALSE(GameUtlis::GetArrayIsHaveItem({}, 4));
}

TEST(GameUtlisRandom, RandomAmountStaysBelowN) {
    for (int i = 0; i < 200; ++i) {
        const int a = GameUtlis::RandomAmount(3);
        ASSERT_GE(a, 0);
        ASSERT_LT(a, 3);
    }
    // There is no value below 0 to pick, so n = 0 yields 0. A caller must not use that as an index
    // into an empty list.
    EXPECT_EQ(GameUtlis::RandomAmount(0), 0);
}

}  // namespace
