/*
 * Checks that an installed package is stepped by the app's frames, on the scaled or the unscaled
 * clock as each tween asks.
 */
#include "TweenTest.h"
#include "engine/Time.h"
#include "support/TestApp.h"

using tween::Ease;

namespace {

TEST_F(TweenTest, InstalledPackageStepsWithTheAppsFrameTime) {
    testing_support::TestApp t;
    tween::Package::Install(t.app());
    engine::Time::SetTimeScale(0.5f);
    // Both clocks are read at the start because the expected values are ten times the time elapsed
    // on each.
    double startScaled = engine::Time::time(), startUnscaled = engine::Time::unscaledTime();
    float scaled = 0, unscaled = 0;
    Move(scaled, 10, 1)->SetEase(Ease::Linear);
    Move(unscaled, 10, 1)->SetEase(Ease::Linear).SetIgnoreTimeScale();
    t.Frames(30);
    engine::Time::SetTimeScale(1);
    // Guards against both clocks standing still, which the comparisons below would accept.
    EXPECT_GT(unscaled, 4.f);
    EXPECT_NEAR(scaled, 10 * (engine::Time::time() - startScaled), 1e-3);
    EXPECT_NEAR(unscaled, 10 * (engine::Time::unscaledTime() - startUnscaled), 1e-3);
}

}  // namespace
