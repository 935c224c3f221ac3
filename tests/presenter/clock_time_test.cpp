/*
 * Drives the game clock second by second and checks the time it holds, the record it stores and
 * the new days it begins. Tick(n) runs n seconds; a request that falls due is answered with the
 * fixture's answer, so that value must be set before the tick that asks. An accepted answer
 * updates the time first and begins a new day after it. The record goes to the preferences as
 * Base64 text, where Record() and the next run read it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClockTest.h"
#include "presenter/util/Base64.h"

namespace clock_test {
namespace {

using Events = std::vector<std::string>;
using ClockTime = ClockTest;

TEST_F(ClockTime, FirstRunStoresTheFirstAnswerAndBeginsOneNewDay) {
    EXPECT_EQ(Master::Base64::Decode(SDateManager::GameTimeData{}.ToStoreText()), "1555100000,0,0,0,0");
    Start();
    answer = kAppStart + 100;
    Tick();
    EXPECT_EQ(events, (Events{"time:" + std::to_string(answer), "newday"}));
    EXPECT_EQ(Clock().offlineTime(), 0);
    EXPECT_TRUE(SDateManager::requestTimeOk());
    // The fields are time, createTime, playTime, loginTime and nextNewDay. createTime is kAppStart
    // although the answer came 100 seconds later, and nextNewDay is the midnight 24 hours after
    // kAppStart.
    EXPECT_EQ(Master::Base64::Decode(app.prefs().GetString(SDateManager::kSaveKey)),
              std::to_string(answer) + "," + std::to_string(kAppStart) + ",0,0," + std::to_string(kAppStart + 24 * kHour));

    // From now on the clock runs by itself and stores its record every second.
    Tick(3);
    EXPECT_EQ(lastTime, answer + 3);
    EXPECT_EQ(Record().time, answer + 3);
    EXPECT_EQ(Record().playTime, 3);
    EXPECT_EQ(NewDays(), 1);
}

TEST_F(ClockTime, InvalidAndBackwardAnswersAreIgnoredUntilTheAppReturns) {
    const int64_t t = kAppStart + 1000;
    Start();
    answer = t;
    Tick();
    // Each step starts from the time the one before left: t - 50 is refused because t is held, t +
    // 50 moves the clock on, and the same answer again changes nothing.
    const struct {
        int64_t answer;
        int64_t expected;
    } steps[] = {
        {SDateManager::kUnsetTime - 1, t},
        {1, t},
        {t - 50, t},
        {t + 50, t + 50},
        {t + 50, t + 50},
    };
    for (const auto& step : steps) {
        Clock().OnTimeResponse(step.answer);
        EXPECT_EQ(lastTime, step.expected) << step.answer;
    }
    // Back from the background the time is forgotten; the first answer counts even if earlier.
    answer = t - 100;
    // The request goes out and is answered inside this call, so answer has to be set before it.
    Clock().EnterForeground();
    EXPECT_EQ(lastTime, t - 100);
    // The last time held was t + 50, so the gap is -150 seconds: offline time is negative after a
    // backward step.
    EXPECT_EQ(Clock().offlineTime(), t - 100 - (t + 50));
}

TEST_F(ClockTime, OfflineTimeIsTheGapSinceTheLastStoredTime) {
    StoreRecord({kAppStart, kAppStart - 500, 40, 0});
    Start();
    answer = kAppStart + 100;
    Tick();
    EXPECT_EQ(Clock().offlineTime(), 100);
    EXPECT_EQ(Record().time, kAppStart + 100);
    EXPECT_EQ(Record().createTime, kAppStart - 500);
    EXPECT_EQ(Record().playTime, 40);
    // The gap is measured again a second later, against the record just stored, so the 100 seconds
    // have to be read before this tick.
    Tick();
    EXPECT_EQ(Clock().offlineTime(), 1);
}

// At UTC+8 the stored time is 23:59:50 local and the answer 00:00:05 of the next local day.
TEST_F(ClockTime, AnswerPastLocalMidnightBeginsANewDayAfterTheTimeUpdate) {
    Zone("CST-8");
    // Local midnight at UTC+8 is 16:00 UTC. Ten seconds before it plus 15 is 5 seconds into the
    // new day, which leaves 24 hours less 5.
    const int64_t stored = kAppStart + 16 * kHour - 10;
    StoreRecord({stored, stored - 1000, 0, 0});
    Start();
    answer = stored + 15;
    Tick();
    EXPECT_EQ(Clock().offlineTime(), 15);
    EXPECT_EQ(events, (Events{"time:" + std::to_string(answer), "newday"}));
    EXPECT_EQ(Record().time, answer);
    EXPECT_EQ(Clock().countdownNewDay(), 24 * kHour - 5);
}

TEST_F(ClockTime, RunningAcrossMidnightBeginsOneNewDayOnTheTickThatReachesIt) {
    const int64_t midnight = kAppStart + 24 * kHour;
    StoreRecord({midnight - 10, kAppStart, 0, 0});
    Start();
    answer = midnight - 5;
    Tick();
    EXPECT_EQ(NewDays(), 0);
    // The first tick took midnight - 5, so four more reach midnight - 1, still the old day.
    Tick(4);
    EXPECT_EQ(NewDays(), 0);
    Tick();
    EXPECT_EQ(lastTime, midnight);
    EXPECT_EQ(events.back(), "newday");
    EXPECT_EQ(Clock().countdownNewDay(), 24 * kHour);
    Tick(30);
    EXPECT_EQ(NewDays(), 1);
}

TEST_F(ClockTime, PlayTimeGrowsOnlyWhileATimeIsHeld) {
    Start();
    Tick(30);
    EXPECT_EQ(Clock().playTime(), 0);
    answer = kAppStart;
    // Only seconds 41 to 45 count, as the clock held no time before the answer.
    Tick(15);  // answered at the request of second 40
    EXPECT_EQ(Clock().playTime(), 5);
    answer = 0;
    // Returning drops the held time and no valid answer replaces it, so the next 12 seconds add
    // nothing, while the 5 already counted stay.
    Clock().EnterForeground();
    Tick(12);
    EXPECT_EQ(Clock().playTime(), 5);
    EXPECT_FALSE(SDateManager::requestTimeOk());
}

// Unreadable records are taken for a first run.
TEST_F(ClockTime, RecordThatCannotBeReadLeavesTheDefaults) {
    const std::string cases[] = {
        "@@@@",
        Master::Base64::Encode("1767225000,5,3"),
        Master::Base64::Encode("a,b,c,d"),
        Master::Base64::Encode("1767225000,5,x,0"),
        Master::Base64::Encode(""),
        // Extremes whose sums would overflow.
        Master::Base64::Encode("9223372036854775807,5,3,0"),
        Master::Base64::Encode("1767225000,9223372036854775807,3,0"),
        Master::Base64::Encode("1767225000,5,9223372036854775807,0"),
        Master::Base64::Encode("1767225000,5,-1,0"),
    };
    // One bad field discards the whole record: "1767225000,5,x,0" has a readable time, yet time
    // falls back to kUnsetTime too.
    for (const std::string& stored : cases) {
        const SDateManager::GameTimeData data = SDateManager::GameTimeData::FromStoreText(stored);
        EXPECT_EQ(data.time, SDateManager::kUnsetTime) << stored;
        EXPECT_EQ(data.createTime, 0) << stored;
        EXPECT_EQ(data.playTime, 0) << stored;
    }
    app.prefs().SetString(SDateManager::kSaveKey, cases[0]);
    Start();
    answer = kAppStart + 7;
    Tick();
    EXPECT_EQ(Clock().offlineTime(), 0);
    EXPECT_EQ(NewDays(), 1);
    EXPECT_EQ(Record().createTime, kAppStart);
}

// A sixth field is skipped even when it is no number, and a record of four fields is still read,
// with nextNewDay at 0.
TEST_F(ClockTime, RecordWithMoreFieldsReadsTheFirstFive) {
    const auto data = SDateManager::GameTimeData::FromStoreText(Master::Base64::Encode("1767225000,1700000000,42,7,9,x"));
    EXPECT_EQ(data.time, 1767225000);
    EXPECT_EQ(data.createTime, 1700000000);
    EXPECT_EQ(data.playTime, 42);
    EXPECT_EQ(data.loginTime, 7);
    EXPECT_EQ(data.nextNewDay, 9);
    EXPECT_EQ(SDateManager::GameTimeData::FromStoreText(Master::Base64::Encode("1767225000,5,3,0")).nextNewDay, 0);
}

// The device clock set back a day and forward again, run after run: the day already begun does not
// begin again, so its daily allowances are not handed out twice.
TEST_F(ClockTime, ADayAlreadyBegunNeverBeginsAgain) {
    // This is 10:00 UTC on 2 January. The later runs see 1 January 10:00, 2 January 11:00, 1
    // January 10:00 and 2 January 12:00.
    const int64_t day = kAppStart + 34 * kHour;
    Start();
    answer = day;
    Tick();
    for (int64_t clock : {day - 24 * kHour, day + kHour, day - 24 * kHour, day + 2 * kHour}) {
        SCOPED_TRACE(clock - day);
        app.prefs().Save();
        app.Restart();
        Start();
        answer = clock;
        Tick();
        // The count runs on over the restarts, so 1 means that no later run has begun a day.
        EXPECT_EQ(NewDays(), 1);
    }
    app.prefs().Save();
    app.Restart();
    Start();
    answer = day + 24 * kHour;
    Tick();
    EXPECT_EQ(NewDays(), 2);
}

TEST_F(ClockTime, TimeLinesAreWrittenWhenLogging) {
    Master::Util::SetIsLog(true);
    Start();
    answer = kAppStart + 100;
    Tick();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "DateManager->requestTime:1, interval:0");
    // Here nt is the midnight after the default time 1555100000, not after the answer: the line
    // shows the state before the new day moves it.
    EXPECT_EQ(lines[1],
              "DateManager->OnTimeResponse:1767225700, curTime:2026/01/01/00:01:40, "
              "nextNewDate:2019/04/13/00:00:00,ct:1767225700, nt:1555113600, requestCount:1");
}

}  // namespace
}  // namespace clock_test
