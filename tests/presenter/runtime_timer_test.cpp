/*
 * Steps an STimer by hand with chosen deltas and checks when its keyed timers fire, how long they
 * live, and what a callback may do to the timers during a step. Callbacks append names to a shared
 * list, which Steps() clears before it steps and counts from afterwards. The later tests change
 * the set of timers from inside Update: setting, removing, clearing, and calling Update again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "presenter/runtime/STimer.h"

namespace {

using Master::STimer;

class Timer : public ::testing::Test {
protected:
    // The callback holds its own copy of the name but a plain pointer to the fixture, where it
    // records the firing.
    std::function<void()> Count(std::string name) {
        return [this, name] { fired.push_back(name); };
    }
    // Steps `n` times; returns how many times `name` fired.
    int Steps(int n, float delta, const std::string& name) {
        // Firings from before the call are dropped, so the result covers these steps alone.
        fired.clear();
        for (int i = 0; i < n; ++i) timer.Update(delta);
        return static_cast<int>(std::count(fired.begin(), fired.end(), name));
    }

    STimer timer;
    std::vector<std::string> fired;
};

// One row of the firing table: the timer's settings, the steps taken and the firings expected.
struct RunCase {
    float interval;
    int runCount;
    float delta;
    int steps;
    int firings;
};

TEST_F(Timer, FiresOncePerIntervalUpToItsRunCount) {
    const RunCase cases[] = {
        {1, 3, 0.5f, 20, 3},     // three firings, then gone
        {1, 0, 0.5f, 20, 10},    // unlimited
        {1, -1, 0.25f, 8, 2},    // negative run count: unlimited too
        {0.5f, 1, 0.5f, 5, 1},
        // An elapsed time of several intervals fires once per step, not all at once.
        {1, 0, 3.5f, 2, 2},
        {0, 0, 0.1f, 5, 4},      // zero interval: not on the first step, then every step
    };
    for (const RunCase& c : cases) {
        // A new STimer for each row, so that the unlimited timers of earlier rows cannot fire
        // again.
        STimer fresh;
        int firings = 0;
        fresh.SetTimer(c.interval, [&] { ++firings; }, "t", c.runCount);
        for (int i = 0; i < c.steps; ++i) fresh.Update(c.delta);
        EXPECT_EQ(firings, c.firings) << "interval " << c.interval << " runs " << c.runCount << " delta " << c.delta;
        // Rows with a run count of 1 or more take enough steps to use it up, so their timer must
        // be gone; a count below 1 leaves it in place.
        EXPECT_EQ(fresh.HasTimer("t"), c.runCount < 1) << "interval " << c.interval << " runs " << c.runCount;
    }
}

// Two steps of 0.5 make the first run; four more make the second and third, which end the timer. A
// key that no longer exists reports run index 0.
TEST_F(Timer, KeyedTimerCountsItsRunsAndIsGoneAfterTheLast) {
    timer.SetTimer(1, Count("k"), "k", 3);
    EXPECT_EQ(Steps(2, 0.5f, "k"), 1);
    EXPECT_EQ(timer.GetRunIndex("k"), 1);
    EXPECT_EQ(Steps(4, 0.5f, "k"), 2);
    EXPECT_FALSE(timer.HasTimer("k"));
    EXPECT_EQ(timer.GetRunIndex("k"), 0);
    EXPECT_EQ(timer.Count(), 0);
}

// The old timer is on its last run when the callback sets the same key. Ending the old one must
// not take away the new one, which then fires in each of the three steps.
TEST_F(Timer, LastFiringThatSetsItsOwnKeyAgainStartsAFreshTimer) {
    timer.SetTimer(1, [this] {
        fired.push_back("first");
        timer.SetTimer(1, Count("second"), "k", 0);
    }, "k", 1);
    timer.Update(1);
    EXPECT_TRUE(timer.HasTimer("k"));
    EXPECT_EQ(Steps(3, 1, "second"), 3);
}

// The key is replaced, not doubled. The new interval of 2 counts from zero, so four steps of 1
// give two firings, and one timer is left.
TEST_F(Timer, CallbackThatResetsItsOwnRepeatingTimerRunsTheNewCallback) {
    timer.SetTimer(1, [this] {
        fired.push_back("old");
        timer.SetTimer(2, Count("new"), "k", 0);
    }, "k", 0);
    timer.Update(1);
    EXPECT_EQ(Steps(4, 1, "new"), 2);
    EXPECT_EQ(timer.Count(), 1);
}

// The timer has 0.75 elapsed when it is paused and set again. If that time were kept, the first
// 0.5 after the resume would reach 1.25 and fire.
TEST_F(Timer, SettingAPausedKeyRestartsItButKeepsItPaused) {
    timer.SetTimer(1, Count("p"), "p", 0);
    timer.Update(0.75f);
    timer.PauseTimerByKey("p");
    timer.SetTimer(1, Count("p"), "p", 0);
    EXPECT_EQ(Steps(10, 1, "p"), 0);
    EXPECT_EQ(timer.GetRunIndex("p"), 0);
    timer.ResumeTimerByKey("p");
    EXPECT_EQ(Steps(1, 0.5f, "p"), 0);  // elapsed time was restarted too
    EXPECT_EQ(Steps(1, 0.5f, "p"), 1);
}

TEST_F(Timer, KeyOperationsMoveTheElapsedTime) {
    timer.SetTimer(10, Count("k"), "k", 0);
    // Makes the timer due at the next step however small the delta is: 0.01 is enough against an
    // interval of 10.
    timer.CallTimer("k");
    EXPECT_EQ(Steps(1, 0.01f, "k"), 1);
    timer.SetPassTime("k", 9.5f);
    // Puts the elapsed time back from 9.5 to 0; otherwise the next step would reach 10.5 and fire.
    timer.ReClock("k");
    EXPECT_EQ(Steps(1, 1, "k"), 0);
    // A new interval keeps the elapsed time: 1 from the last step plus 1 now reaches 2.
    timer.SetInterval("k", 2);
    EXPECT_EQ(Steps(1, 1, "k"), 1);
    // Unknown keys are ignored.
    timer.CallTimer("none");
    timer.RemoveTimer("none");
    EXPECT_EQ(timer.GetRunIndex("none"), 0);
}

// The first timer removes "b" before its turn in the same step, and itself while its callback is
// running. The walk must still go on to "c".
TEST_F(Timer, RemovalsDuringAStepStopTimersAtOnce) {
    timer.SetTimer(1, [this] {
        fired.push_back("a");
        timer.RemoveTimer("b");
        timer.RemoveTimer("a");
        timer.SetTimer(1, Count("new"), "new", 0);
        timer.RemoveTimer("new");  // created in this step: never linked, never stepped
    }, "a", 0);
    timer.SetTimer(1, Count("b"), "b", 0);
    timer.SetTimer(1, Count("c"), "c", 0);
    timer.Update(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(timer.HasTimer("new"));
    EXPECT_EQ(timer.Count(), 1);
    EXPECT_EQ(Steps(3, 1, "c"), 3);
}

// Clear drops the timers already in the list, and "b" loses its turn in this step. The timer set
// just before it survives, because new timers stay out of the list until the step is over.
TEST_F(Timer, ClearDuringAStepEndsTheWalkButKeepsTimersSetInIt) {
    timer.SetTimer(1, [this] {
        timer.SetTimer(1, Count("waiting"), "", 0);
        timer.Clear();
    }, "a", 0);
    timer.SetTimer(1, Count("b"), "b", 0);
    timer.Update(1);
    EXPECT_FALSE(timer.HasTimer("a"));
    EXPECT_FALSE(timer.HasTimer("b"));
    EXPECT_EQ(timer.Count(), 1);
    EXPECT_EQ(Steps(2, 1, "waiting"), 2);
    EXPECT_EQ(Steps(2, 1, "b"), 0);
}

// The outer walk still has to read the removed timer's successor after the inner update ends.
TEST_F(Timer, UpdateFromACallbackDoesNotEndTheOuterStep) {
    timer.SetTimer(1, [this] {
        fired.push_back("outer");
        timer.RemoveTimer("a");
        // The delta of 0 gives "b" and "c" no time in the inner update, so each fires only once,
        // in the outer step.
        timer.Update(0);
    }, "a", 0);
    timer.SetTimer(1, Count("b"), "b", 0);
    timer.SetTimer(1, Count("c"), "c", 0);
    timer.Update(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"outer", "b", "c"}));
    EXPECT_EQ(timer.Count(), 2);
}

}  // namespace
