/*
 * Checks that Timer counts whole elapsed seconds and that its instance belongs to the running app,
 * so a restart leads to a new one.
 */
#include <gtest/gtest.h>

#include "FrameTest.h"
#include "frame/utils/Timer.h"

namespace {

using TimerTest = frame_test::FrameTest;

TEST_F(TimerTest, CountsWholeSecondsFromItsStart) {
    App();
    auto& timer = KXBASE::Timer::Ins();
    EXPECT_EQ(&KXBASE::Timer::Ins(), &timer);
    // A stale value, to show that StartTimer itself sets the count back to 0.
    timer.time = 42;
    timer.StartTimer();
    EXPECT_EQ(timer.time, 0);
    App().Seconds(2.5);
    EXPECT_EQ(timer.time, 2);
    timer.ResetTimer();
    App().Seconds(1.0);
    EXPECT_EQ(timer.time, 1);
}

TEST_F(TimerTest, ANewAppGetsANewTimer) {
    App();
    KXBASE::Timer::Ins().StartTimer();
    App().Restart();
    EXPECT_EQ(App().app().scenes().Find("Timer"), nullptr);
    auto& second = KXBASE::Timer::Ins();
    EXPECT_EQ(App().app().scenes().Find("Timer"), &second.gameObject());
}

}  // namespace
