/*
 * Checks that a sequence plays tweens, gaps and callbacks on one timeline, and that its delay,
 * loops and kill act on what it holds. Each test builds a sequence, advances it with the fixture's
 * Frames in quarter-second steps, then compares the animated floats and callback counts with
 * worked values. Tweens and callbacks refer to locals of the test, so those must outlive them.
 */
#include <string>
#include <vector>

#include "TweenTest.h"

using tween::Ease;
using tween::LoopType;
using tween::Package;
using tween::SequencePtr;

namespace {

class SequenceTest : public TweenTest {
protected:
    // Sets a linear ease so that values are in proportion to time: halfway reads 5, where the
    // default ease would give 7.5.
    tween::TweenPtr Linear(float& slot, float duration) {
        auto t = Move(slot, 10, duration);
        t->SetEase(Ease::Linear);
        return t;
    }
};

struct Moment {
    int quarterSteps;  // 0.25 s frames from the start
    float a, b, c, d;
    int calls;
};

TEST_F(SequenceTest, AppendIntervalInsertJoinAndCallbacksKeepTheirTimes) {
    float a = 0, b = 0, c = 0, d = 0;
    int calls = 0;
    SequencePtr s = tween::MakeSequence();
    s->Append(Linear(a, 1)).AppendInterval(1).Append(Linear(b, 1));  // a 0..1, b 2..3
    // Insert places by absolute time and leaves the join point alone, so the Join that follows
    // lines d up with b at 2, not with c at 0.5.
    s->Insert(0.5f, Linear(c, 1));                                   // c 0.5..1.5
    s->Join(Linear(d, 0.5f));                                        // d 2..2.5, with b
    s->AppendCallback([&] { ++calls; });                             // at 3
    EXPECT_FLOAT_EQ(s->Duration(), 3.f);
    const Moment moments[] = {
        {2, 5, 0, 0, 0, 0},     {4, 10, 0, 5, 0, 0},     {6, 10, 0, 10, 0, 0},
        {9, 10, 2.5f, 10, 5, 0}, {10, 10, 5, 10, 10, 0}, {12, 10, 10, 10, 10, 1},
    };
    int stepped = 0;
    for (const Moment& m : moments) {
        // Rows count from the start, so each pass plays only the difference, such as 3 frames from
        // step 6 to step 9; rows must stay in ascending order.
        Frames(m.quarterSteps - stepped, 0.25f);
        stepped = m.quarterSteps;
        SCOPED_TRACE(testing::Message() << "at " << m.quarterSteps * 0.25f << " s");
        EXPECT_FLOAT_EQ(a, m.a);
        EXPECT_FLOAT_EQ(b, m.b);
        EXPECT_FLOAT_EQ(c, m.c);
        EXPECT_FLOAT_EQ(d, m.d);
        EXPECT_EQ(calls, m.calls);
    }
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, NestedTweensAreDrivenByTheSequenceOnly) {
    float a = 0;
    auto nested = Linear(a, 1);
    SequencePtr s = tween::MakeSequence();
    s->Append(nested);
    EXPECT_EQ(Package::ActiveCount(), 1) << "appending takes the tween off the package's list";
    s->Pause();
    Frames(2, 0.25f);
    EXPECT_EQ(a, 0.f);
    nested->Step(0.5f);
    EXPECT_EQ(a, 0.f) << "stepping a nested tween directly does nothing";
    s->Play();
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(a, 5.f);
}

struct LoopMoment {
    LoopType type;
    int quarterSteps;
    float a;
    int calls;
};

TEST_F(SequenceTest, DelayAndLoopsOfTheSequenceReplayItsItems) {
    // A delay of 1 s comes before two loops of 1 s. At step 8 Restart already shows the second
    // loop's start, 0, while Yoyo shows its turning point, 10. At step 12 Yoyo is back at 0 with
    // one call, as its backward loop does not run the callback again.
    const LoopMoment cases[] = {
        {LoopType::Restart, 4, 0, 0},  {LoopType::Restart, 6, 5, 0},  {LoopType::Restart, 8, 0, 1},
        {LoopType::Restart, 10, 5, 1}, {LoopType::Restart, 12, 10, 2}, {LoopType::Yoyo, 8, 10, 1},
        {LoopType::Yoyo, 9, 7.5f, 1},  {LoopType::Yoyo, 12, 0, 1},
    };
    for (const LoopMoment& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.type == LoopType::Yoyo ? "yoyo" : "restart") << " after "
                                        << c.quarterSteps);
        float a = 0;
        int calls = 0;
        SequencePtr s = tween::MakeSequence();
        s->Append(Linear(a, 1)).AppendCallback([&] { ++calls; });
        s->SetDelay(1).SetLoops(2, c.type);
        Frames(c.quarterSteps, 0.25f);
        EXPECT_FLOAT_EQ(a, c.a);
        EXPECT_EQ(calls, c.calls);
        // Runs while a and calls are in scope, since rows that stop midway leave a sequence that
        // refers to them.
        Reset();
    }
}

TEST_F(SequenceTest, CallbacksOfTheSequenceAndItsTweensRunInOrder) {
    std::vector<std::string> log;
    auto note = [&log](const char* what) { return [&log, what] { log.push_back(what); }; };
    float a = 0;
    auto t = Linear(a, 0.5f);
    t->OnStart(note("tween start")).OnComplete(note("tween complete")).OnKill(note("tween kill"));
    SequencePtr s = tween::MakeSequence();
    s->AppendCallback(note("first")).Append(t).AppendCallback(note("second"));
    s->OnStart(note("start")).OnComplete(note("complete")).OnKill(note("kill"));
    Frames(3, 0.25f);
    // The 0.75 s played go past the end at 0.5 s. The nested tween completes in its place, yet is
    // killed only after the whole sequence has completed.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "first", "tween start", "tween complete", "second", "complete",
                                             "tween kill", "kill"}));
}

struct SequenceKillCase {
    bool complete;
    float a, b;
    int completes;
};

TEST_F(SequenceTest, KillingTheSequenceKillsItsTweens) {
    // The kill comes at 0.5 s, with a at 5 and b not begun. With completion both jump to 10, and
    // the two completes are those of second and of the sequence.
    for (const SequenceKillCase& c : {SequenceKillCase{false, 5, 0, 0}, SequenceKillCase{true, 10, 10, 2}}) {
        SCOPED_TRACE(c.complete ? "complete" : "no completion");
        float a = 0, b = 0;
        int completes = 0, kills = 0;
        auto first = Linear(a, 1), second = Linear(b, 1);
        first->OnKill([&] { ++kills; });
        second->OnComplete([&] { ++completes; });
        SequencePtr s = tween::MakeSequence();
        s->Append(first).Append(second).OnComplete([&] { ++completes; });
        Frames(2, 0.25f);
        s->Kill(c.complete);
        Frames(8, 0.25f);
        EXPECT_FLOAT_EQ(a, c.a);
        EXPECT_FLOAT_EQ(b, c.b);
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(second->IsActive());
    }
}

TEST_F(SequenceTest, ASequenceNestsInASequence) {
    float a = 0, b = 0;
    SequencePtr inner = tween::MakeSequence();
    inner->Append(Linear(a, 1)).SetLoops(2);
    SequencePtr outer = tween::MakeSequence();
    outer->AppendInterval(0.5f).Append(inner).Append(Linear(b, 1));
    // Both loops of the inner sequence count: 0.5 + 2 * 1 + 1.
    EXPECT_FLOAT_EQ(outer->Duration(), 3.5f);
    Frames(8, 0.25f);  // 2 s: the inner one is in its second loop
    EXPECT_FLOAT_EQ(a, 5.f);
    EXPECT_EQ(b, 0.f);
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(a, 10.f);
    EXPECT_FLOAT_EQ(b, 5.f);
    EXPECT_EQ(Package::ActiveCount(), 1);
}

}  // namespace
