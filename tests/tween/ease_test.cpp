/*
 * Checks the tween easing curves and the parsing of their names from a single table. Each row ties
 * an ease to its exact name and to its values at a quarter and half of the way, and both tests
 * walk all rows.
 */
#include <gtest/gtest.h>

#include "tween/Tween.h"

using tween::Ease;

namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    float quarter, half;  // the eased fraction at 0.25 and 0.5
};

// InQuad is the fraction squared, so 0.25 gives 0.0625; OutQuad mirrors it as 1 - 0.75 * 0.75 =
// 0.4375. The InOut curves all pass through 0.5 at the middle, so only their quarter value tells
// them apart. Elastic and Back values may leave the range 0 to 1 on purpose.
const EaseCase kEases[] = {
    {Ease::Linear, "Linear", 0.25f, 0.5f},
    {Ease::InSine, "InSine", 0.07612047f, 0.2928932f},
    {Ease::OutSine, "OutSine", 0.3826834f, 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.1464466f, 0.5f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
    {Ease::InCubic, "InCubic", 0.015625f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f},
    {Ease::InQuart, "InQuart", 0.00390625f, 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.6835938f, 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.03125f, 0.5f},
    {Ease::InQuint, "InQuint", 0.0009765625f, 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.7626953f, 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.015625f, 0.5f},
    {Ease::InExpo, "InExpo", 0.005524272f, 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.8232233f, 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.015625f, 0.5f},
    {Ease::InCirc, "InCirc", 0.03175416f, 0.1339746f},
    {Ease::OutCirc, "OutCirc", 0.6614378f, 0.8660254f},
    {Ease::InOutCirc, "InOutCirc", 0.0669873f, 0.5f},
    {Ease::InElastic, "InElastic", -0.005524272f, -0.015625f},
    {Ease::OutElastic, "OutElastic", 0.9116117f, 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.01196944f, 0.5f},
    {Ease::InBack, "InBack", -0.06413656f, -0.0876975f},
    {Ease::OutBack, "OutBack", 0.8174097f, 1.087697f},
    {Ease::InOutBack, "InOutBack", -0.09968184f, 0.5f},
    {Ease::InBounce, "InBounce", 0.02734375f, 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.4726562f, 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.1171875f, 0.5f},
};

TEST(Ease, EndsAreExactAndInnerPointsMatchTheStandardCurves) {
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly because a bare formula can miss them: 2^(10 * (t - 1)) for
        // InExpo gives about 0.001 at 0, not 0.
        EXPECT_EQ(tween::Evaluate(c.ease, 0), 0.f);
        EXPECT_EQ(tween::Evaluate(c.ease, 1), 1.f);
        EXPECT_NEAR(tween::Evaluate(c.ease, 0.25f), c.quarter, 1e-5f);
        EXPECT_NEAR(tween::Evaluate(c.ease, 0.5f), c.half, 1e-5f);
    }
}

TEST(Ease, ParsesEveryNameAndRejectsOthers) {
    for (const EaseCase& c : kEases) {
        // Starts from an ease other than the expected one, so a parser that returns true without
        // writing the result fails.
        Ease parsed = c.ease == Ease::Linear ? Ease::OutQuad : Ease::Linear;
        EXPECT_TRUE(tween::ParseEase(c.name, parsed)) << c.name;
        EXPECT_EQ(parsed, c.ease) << c.name;
    }
    // An empty name, a wrong capital, a trailing space and a partial name are all refused, so the
    // match has to be exact.
    for (const char* bad : {"", "outQuad", "OutQuad ", "Bounce"}) {
        Ease parsed = Ease::InBack;
        EXPECT_FALSE(tween::ParseEase(bad, parsed)) << bad;
        EXPECT_EQ(parsed, Ease::InBack) << "left unchanged on failure";
    }
}

}  // namespace
