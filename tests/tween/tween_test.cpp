/*
 * Follows single tweens from delay through loops to completion or kill, with time stepped by hand.
 * Each test gets a tween from the fixture's Move, configures it by chained calls, advances it with
 * Frames, the tween's own Step or Goto, or Package::Update, and compares the float it writes with
 * a worked value. The package keeps running tweens alive and drops them when they end, which
 * ActiveCount shows.
 */
#include <string>
#include <vector>

#include "TweenTest.h"

using tween::Ease;
using tween::LoopType;
using tween::Package;

namespace {

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheEndIsExact) {
    auto t = Move(value, 10, 1);
    Frames(1, 0.5f);
    // The ease gives 1 - (1 - 0.5)^2 = 0.75 of the way to 10.
    EXPECT_FLOAT_EQ(value, 7.5f);
    // Overshoots to 1.2 s, yet the value must land on the end itself, hence the exact compare.
    Frames(1, 0.7f);
    EXPECT_EQ(value, 10.f);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsActive()) << "a completed tween is killed";
    EXPECT_EQ(Package::ActiveCount(), 0);
}

struct LoopCase {
    int loops;
    LoopType type;
    int quarterSteps;  // 0.25 s frames
    float value;
    int completedLoops;
    int stepCompletes;
    bool active;
};

TEST_F(TweenTest, LoopsRestartOrYoyoAndEndlessOnesRunOn) {
    // Five steps are 1.25 s: one loop done and a quarter of the next, so Restart reads 2.5 and
    // Yoyo, on its way back, 7.5. A count of 0 plays once, and Yoyo ends at the start after an
    // even count. At 405 steps the endless one has done 101 loops and runs backward.
    const LoopCase cases[] = {
        {3, LoopType::Restart, 5, 2.5f, 1, 1, true},
        {3, LoopType::Restart, 12, 10.f, 3, 3, false},
        {0, LoopType::Restart, 4, 10.f, 1, 1, false},
        {2, LoopType::Yoyo, 5, 7.5f, 1, 1, true},
        {2, LoopType::Yoyo, 8, 0.f, 2, 2, false},
        {3, LoopType::Yoyo, 12, 10.f, 3, 3, false},
        {-1, LoopType::Restart, 402, 5.f, 100, 100, true},
        {-1, LoopType::Yoyo, 405, 7.5f, 101, 101, true},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "loops " << c.loops << " steps " << c.quarterSteps);
        value = 0;
        int stepCompletes = 0, completes = 0;
        auto t = Move(value, 10, 1);
        t->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        t->OnStepComplete([&] { ++stepCompletes; }).OnComplete([&] { ++completes; });
        Frames(c.quarterSteps, 0.25f);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(t->CompletedLoops(), c.completedLoops);
        EXPECT_EQ(stepCompletes, c.stepCompletes);
        EXPECT_EQ(completes, c.active ? 0 : 1);
        EXPECT_EQ(t->IsActive(), c.active);
        Reset();
    }
}

TEST_F(TweenTest, DelayHoldsTheStartAndItsLeftoverCounts) {
    int starts = 0;
    auto t = Move(value, 10, 1);
    t->SetEase(Ease::Linear).SetDelay(1).OnStart([&] { ++starts; });
    Frames(1, 0.5f);
    EXPECT_EQ(value, 0.f);
    EXPECT_EQ(starts, 0);
    // Takes the total to 1.25 s; the 0.25 s beyond the delay goes into the tween, and Elapsed
    // leaves the delay out.
    Frames(1, 0.75f);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FLOAT_EQ(t->Elapsed(), 0.25f);
}

TEST_F(TweenTest, RelativeEndIsAddedToTheValueAtStartAfterTheDelay) {
    value = 5;
    auto t = Move(value, 10, 1);
    t->SetEase(Ease::Linear).SetRelative().SetDelay(1);
    Frames(1, 0.5f);
    value = 20;  // moved by someone else while the tween waits
    // Ends at 2 s, the delay plus the duration. The start is read when the delay runs out, so the
    // end is 20 + 10, not 5 + 10.
    Frames(3, 0.5f);
    EXPECT_FLOAT_EQ(value, 30.f);
}

struct KillCase {
    const char* name;
    int loops;
    bool complete;
    float value;
    int completes;
};

TEST_F(TweenTest, KillEndsWithoutCompletionUnlessAskedTo) {
    const KillCase cases[] = {
        {"kill", 1, false, 5.f, 0},
        {"kill and complete", 1, true, 10.f, 1},
        {"kill and complete an endless tween", -1, true, 10.f, 1},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0;
        int completes = 0, kills = 0;
        auto t = Move(value, 10, 1);
        t->SetEase(Ease::Linear).SetLoops(c.loops).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        Frames(1, 0.5f);
        t->Kill(c.complete);
        // A second kill does nothing: neither callback runs again.
        t->Kill(c.complete);
        Frames(2, 0.5f);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(t->IsActive());
        EXPECT_EQ(Package::ActiveCount(), 0);
    }
}

TEST_F(TweenTest, KillAndCompleteStartsATweenStillInItsDelay) {
    value = 1;
    auto t = Move(value, 2, 1);
    t->SetRelative().SetDelay(5);
    Frames(1, 1);
    // The start value has not been taken yet, so the kill must read it first to reach 1 + 2.
    t->Kill(true);
    EXPECT_EQ(value, 3.f);
}

TEST_F(TweenTest, CallbacksRunInOrder) {
    std::vector<std::string> log;
    auto note = [&log](const char* what) {
        return [&log, what] {
            if (log.empty() || log.back() != what) log.push_back(what);  // runs of updates count once
        };
    };
    auto t = Move(value, 10, 1);
    t->SetLoops(2).OnStart(note("start")).OnUpdate(note("update")).OnStepComplete(note("step"));
    t->OnComplete(note("complete")).OnKill(note("kill"));
    Frames(8, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "step", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, ManualTweensMoveOnlyWhenStepped) {
    auto t = Move(value, 10, 1);
    t->SetEase(Ease::Linear).SetManual();
    Frames(3, 0.25f);
    EXPECT_EQ(value, 0.f);
    t->Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.f);
    EXPECT_EQ(Package::ActiveCount(), 1) << "the package keeps it alive";
    t->Step(0.5f);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, IgnoringTimeScaleUsesUnscaledTime) {
    float scaled = 0, unscaled = 0;
    // No pointer is kept here; the package holds the tween.
    Move(scaled, 10, 1)->SetEase(Ease::Linear);
    Move(unscaled, 10, 1)->SetEase(Ease::Linear).SetIgnoreTimeScale();
    // Scaled time comes first, unscaled second.
    Package::Update(0.1f, 0.5f);
    EXPECT_FLOAT_EQ(scaled, 1.f);
    EXPECT_FLOAT_EQ(unscaled, 5.f);
}

TEST_F(TweenTest, PausedTweensWaitAndGotoJumps) {
    auto t = Move(value, 10, 2);
    t->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Frames(1, 0.5f);
    t->Pause();
    Frames(2, 0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    // At 3 s one loop of 2 s is done and the backward one is halfway, so the value is 5; Goto
    // works while paused.
    t->Goto(3);
    EXPECT_FLOAT_EQ(value, 5.f);
    EXPECT_EQ(t->CompletedLoops(), 1);
    t->Play();
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
}

}  // namespace
