#include <gtest/gtest.h>

#include <vector>

#include "ClockTest.h"

namespace clock_test {
namespace {

using Ticks = std::vector<int>;
using ClockSchedule = ClockTest;

// Waits of 0, 1, 2, 3, 5, 8, then 10 seconds while nothing answers; every wait is 10 seconds once
// an answer came.
TEST_F(ClockSchedule, RequestsBackOffUntilAnAnswerThenComeEveryTenSeconds) {
    Start();
    Tick(40);
    EXPECT_EQ(requestTicks, (Ticks{1, 2, 4, 7, 12, 20, 30, 40}));
    answer = kAppStart;
    Clock().OnTimeResponse(answer);
    requestTicks.clear();
    Tick(30);
    EXPECT_EQ(requestTicks, (Ticks{50, 60, 70}));
}

TEST_F(ClockSchedule, FirstAnswerMakesEveryLaterWaitTheLongest) {
    answer = kAppStart;
    Start();
    Tick(25);
    EXPECT_EQ(requestTicks, (Ticks{1, 11, 21}));
}

TEST_F(ClockSchedule, ReturningToTheForegroundAsksAtOnceAndBacksOffAgain) {
    Start();
    Tick(12);
    requestTicks.clear();
    Clock().EnterForeground();
    EXPECT_EQ(requestTicks, Ticks{12});
    Tick(10);
    // The wait in force goes on (8 seconds from the last scheduled request); the count starts again.
    EXPECT_EQ(requestTicks, (Ticks{12, 20, 22}));
}

struct NextDayCase {
    const char* zone;
    int64_t time;
    int64_t wait;
};

TEST_F(ClockSchedule, NextDayBeginsAtTheNextLocalMidnightInStandardTime) {
    const int64_t july = 1782864000;  // 2026-07-01 00:00 UTC, daylight saving time in Europe
    const NextDayCase cases[] = {
        {"CST-8", kAppStart + 20 * kHour, 20 * kHour},  // 04:00 local
        {"CST-8", kAppStart + 10 * kHour, 6 * kHour},   // 18:00 local
        {"CST-8", kAppStart + 16 * kHour, 24 * kHour},  // exactly local midnight
        {"EST5", kAppStart + 10 * kHour, 19 * kHour},   // 05:00 local
        {"EST5", kAppStart + 2 * kHour, 3 * kHour},     // 21:00 local the day before
        {"UTC0", kAppStart, 24 * kHour},
        {"UTC0", kAppStart - 1, 1},
        {"CET-1CEST,M3.5.0,M10.5.0/3", july, 23 * kHour},  // 01:00 standard, 02:00 on the wall
    };
    for (const NextDayCase& c : cases) {
        Zone(c.zone);
        EXPECT_EQ(SDateManager::GetNextNewDayWithLocalTime(c.time) - c.time, c.wait) << c.zone << " " << c.time;
    }
}

}  // namespace
}  // namespace clock_test
