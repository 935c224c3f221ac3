/*
 * Drives coroutine routines through a RoutineRunner on simulated frames and checks when each one
 * resumes, finishes, fails or is stopped. A routine runs inside Start up to its first co_await,
 * and each later step advances the shared static Time clock before the runner resumes whatever is
 * due. The routines report through references to test locals, so those locals must stay alive for
 * as long as the routine can still resume.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace {

using namespace engine;

// Steps frames of `dt` seconds the way the app does: time first, then the routines.
struct Frames {
    RoutineRunner runner{"test"};
    // Time is global, so it is reset before the scale is applied and again on destruction, keeping
    // one test's clock out of the next.
    explicit Frames(float timeScale = 1) { Time::Reset(); Time::SetTimeScale(timeScale); }
    ~Frames() { Time::Reset(); }
    void Step(int count = 1, double dt = 1.0 / 60) {
        for (int i = 0; i < count; ++i) {
            Time::BeginFrame(dt);
            runner.Step();
        }
    }
};

Routine Record(std::vector<std::string>& log) {
    log.push_back("start");
    co_await NextFrame{};
    log.push_back("frame");
    co_await WaitForSeconds{0.5};
    log.push_back("half");
}

TEST(Routine, RunsAtOnceToItsFirstWaitThenResumesFrameByFrame) {
    Frames f;
    std::vector<std::string> log;
    int id = f.runner.Start(Record(log));
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    f.Step();
    EXPECT_EQ(log.back(), "frame");
    // The half-second wait begins during the first step, so 29 more frames reach only 29/60 s and
    // the 30th completes it.
    f.Step(29);
    EXPECT_EQ(log.size(), 2u) << "0.5 s have not passed after 29 more frames";
    f.Step();
    EXPECT_EQ(log.back(), "half");
    EXPECT_FALSE(f.runner.running(id));
}

Routine Waits(bool realtime, double seconds, int& done) {
    if (realtime) co_await WaitForSecondsRealtime{seconds};
    else co_await WaitForSeconds{seconds};
    ++done;
}

TEST(Routine, GameTimeWaitsFollowTheTimeScaleRealTimeWaitsDoNot) {
    struct Case { bool realtime; float scale; int framesToFinish; };
    // At scale 0.5 a frame adds 1/120 s of game time, so one second takes 120 frames, while the
    // realtime wait still takes 60. At scale 0 game time stands still, and -1 stands for never
    // finishing.
    for (Case c : {Case{false, 1, 60}, Case{false, 0.5f, 120}, Case{true, 0.5f, 60}, Case{false, 0, -1}}) {
        Frames f(c.scale);
        int done = 0;
        f.runner.Start(Waits(c.realtime, 1.0, done));
        int frames = 0;
        // The cap of 400 ends the loop for the wait that never completes.
        while (!done && frames < 400) { f.Step(); ++frames; }
        EXPECT_EQ(done ? frames : -1, c.framesToFinish) << "realtime=" << c.realtime << " scale=" << c.scale;
    }
}

TEST(Routine, AZeroWaitStillYieldsAFrame) {
    Frames f;
    int done = 0;
    f.runner.Start(Waits(false, 0, done));
    EXPECT_EQ(done, 0);
    f.Step();
    EXPECT_EQ(done, 1);
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner");
    co_await NextFrame{};
    log.push_back("inner done");
}

Routine Outer(std::vector<std::string>& log, bool& flag) {
    log.push_back("outer");
    // Inner starts within the same Start call, and when it finishes Outer carries on in that same
    // frame, up to its WaitUntil.
    co_await Inner(log);
    log.push_back("after inner");
    co_await WaitUntil{[&] { return flag; }};
    log.push_back("flag");
}

TEST(Routine, AwaitsInnerRoutinesAndConditions) {
    Frames f;
    std::vector<std::string> log;
    bool flag = false;
    f.runner.Start(Outer(log, flag));
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
    f.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner", "inner done", "after inner"}));
    f.Step(5);
    EXPECT_EQ(log.size(), 4u);
    flag = true;
    f.Step();
    EXPECT_EQ(log.back(), "flag");
    EXPECT_EQ(f.runner.count(), 0u);
}

Routine Throws(int& after) {
    co_await NextFrame{};
    throw std::runtime_error("boom");
    ++after;
}

Routine Ticks(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST(Routine, AThrowingRoutineIsLoggedAndEndsAloneWithoutTakingOthersDown) {
    Frames f;
    std::vector<std::string> errors;
    log::SetSink([&](log::Level level, std::string_view line) {
        if (level == log::Level::Error) errors.emplace_back(line);
    });
    int after = 0, ticks = 0;
    f.runner.Start(Throws(after));
    f.runner.Start(Ticks(ticks));
    f.Step(3);
    // The sink captures a local vector, so it is removed before the assertions, as ASSERT_EQ can
    // return early.
    log::SetSink(nullptr);
    EXPECT_EQ(after, 0);
    // One tick inside Start plus one for each of three steps.
    EXPECT_EQ(ticks, 4);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_NE(errors[0].find("test"), std::string::npos) << "names the owner";
}

// id is a reference because Start returns it only after the body has reached its first wait; the
// NextFrame lets the caller store it before Stop reads it.
Routine StopsItself(RoutineRunner& runner, int& id, int& after) {
    co_await NextFrame{};
    runner.Stop(id);
    co_await NextFrame{};
    ++after;
}

TEST(Routine, StopEndsRoutinesAlsoFromInsideThemselves) {
    Frames f;
    int ticks = 0, after = 0, id = 0;
    int ticking = f.runner.Start(Ticks(ticks));
    id = f.runner.Start(StopsItself(f.runner, id, after));
    f.Step();
    f.runner.Stop(ticking);
    f.Step(3);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(f.runner.count(), 0u);
}

Routine StartsAnother(RoutineRunner& runner, int& ticks) {
    co_await NextFrame{};
    runner.Start(Ticks(ticks));
}

TEST(Routine, ARoutineStartedDuringAStepRunsOnceAtStartThenFromTheNextFrame) {
    Frames f;
    int ticks = 0;
    f.runner.Start(StartsAnother(f.runner, ticks));
    f.Step();
    EXPECT_EQ(ticks, 1);
    f.Step();
    EXPECT_EQ(ticks, 2);
}

TEST(Routine, DestroyingTheRunnerEndsItsRoutines) {
    Time::Reset();
    int ticks = 0;
    {
        // The inner scope destroys the runner while Ticks, which never returns, is still
        // suspended.
        RoutineRunner runner;
        runner.Start(Ticks(ticks));
    }
    EXPECT_EQ(ticks, 1);  // destroyed cleanly (ASan checks the frames are freed)
}

}  // namespace
