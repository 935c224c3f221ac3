// Transitions: keyframes at their times with their eases, values from where a property is, labels
// and hooks, loops, stopping, and the end of a play when the component leaves the stage.
#include "UiTest.h"

namespace ui_test {
namespace {

using namespace ui;

// Each test builds a transition from keyframes that move one box along x, plays it, advances time
// with Step and reads the box's position. The box sits in a component that owns the transition and
// must be on stage for the play to go on. Completion callbacks and hooks are recorded in local
// variables.
class TransitionTest : public UiTest {
protected:
    // The base setup has to come first, since root is used at the end.
    void SetUp() override {
        UiTest::SetUp();
        com = Com("com", 0, 0, 500, 500);
        box = Box("box", 0, 0, 10, 10);
        com->AddChild(box);
        root->AddChild(com);
    }

    // The component takes ownership of the transition, so the returned reference is good as long
    // as com keeps it.
    Transition& Make(std::vector<TransitionItem> items) {
        return com->AddTransition(std::make_unique<Transition>(com.get(), "t", std::move(items)));
    }
    // An empty fromX leaves the item without a start value, and it then begins from wherever the
    // box is when its time comes.
    static TransitionItem Move(float time, float duration, std::optional<float> fromX, float toX, std::string label = "") {
        TransitionItem item;
        item.time = time;
        item.target = "box";
        item.prop = TransitionProp::XY;
        if (fromX) {
            item.from = TransitionValue{};
            item.from->a = *fromX;
        }
        item.to.a = toX;
        item.duration = duration;
        item.label = std::move(label);
        return item;
    }

    GComponentPtr com;
    GGraphPtr box;
};

// A finished transition played again runs every keyframe again (a pooled effect replays its
// transition each time it is shown).
TEST_F(TransitionTest, AReplayRunsEveryKeyframeAgain) {
    Transition& t = Make({Move(0, 1, 0.f, 100), Move(1.5f, 0.5f, std::nullopt, 0)});
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        t.Play();
        Step(0.5f);
        // At 50 in the second play as well: the box was left at 0, so the first keyframe must have
        // run again.
        EXPECT_NEAR(box->x(), 50, 2);
        Step(2);
        EXPECT_FLOAT_EQ(box->x(), 0);
    }
}

TEST_F(TransitionTest, KeyframesPlayAtTheirTimesAndFromTheValueAtTheirStart) {
    Transition& t = Make({Move(0, 1, 0.f, 100), Move(1.5f, 0.5f, std::nullopt, 0)});
    bool done = false;
    t.Play([&] { done = true; });
    EXPECT_TRUE(t.playing());
    Step(0.5f);
    EXPECT_NEAR(box->x(), 50, 2);
    Step(0.75f);
    EXPECT_FLOAT_EQ(box->x(), 100);  // between the items: the first one's end
    Step(0.5f);
    // The steps add up to 1.75 seconds, halfway through the second item, which runs from 1.5 to 2.
    EXPECT_NEAR(box->x(), 50, 4);  // the second started from 100
    EXPECT_FALSE(done);
    Step(0.5f);
    EXPECT_FLOAT_EQ(box->x(), 0);
    EXPECT_TRUE(done);
    EXPECT_FALSE(t.playing());
    EXPECT_FLOAT_EQ(t.totalDuration(), 2);
}

TEST_F(TransitionTest, HooksRunWhenTheirLabelIsReached) {
    // A duration of 0 sets the value in one go when the time is reached.
    Transition& t = Make({Move(0, 0.2f, 0.f, 10), Move(0.5f, 0, std::nullopt, 50, "hit")});
    EXPECT_FLOAT_EQ(t.GetLabelTime("hit"), 0.5f);
    EXPECT_FLOAT_EQ(t.GetLabelTime("none"), -1);
    float xAtHook = -1;
    t.SetHook("hit", [&] { xAtHook = box->x(); });
    t.Play();
    Step(0.4f);
    EXPECT_FLOAT_EQ(xAtHook, -1);
    Step(0.2f);
    // The hook sees 10, the end of the first item: it runs before its own keyframe puts x to 50.
    EXPECT_FLOAT_EQ(xAtHook, 10);
    EXPECT_FLOAT_EQ(box->x(), 50);
}

TEST_F(TransitionTest, PlaysRepeatAndStopSetsToTheEnd) {
    Transition& t = Make({Move(0, 1, 0.f, 100)});
    int completions = 0;
    t.Play(3, 0, [&] { ++completions; });
    Step(2.5f);
    // 2.5 seconds into three plays of one second is the middle of the third.
    EXPECT_NEAR(box->x(), 50, 3);  // in the third play
    EXPECT_TRUE(t.playing());
    // The first argument sets the end values, the second decides whether the completion callback
    // is called; this stop and the next try them separately.
    t.Stop(true, false);
    EXPECT_FLOAT_EQ(box->x(), 100);
    EXPECT_EQ(completions, 0);
    t.Play([&] { ++completions; });
    t.Stop(false, true);
    EXPECT_EQ(completions, 1);
}

TEST_F(TransitionTest, ADelayHoldsTheStart) {
    Transition& t = Make({Move(0, 1, 0.f, 100)});
    box->SetX(7);
    t.Play(1, 0.5f);
    Step(0.4f);
    // During the delay not even the start value 0 is applied, so x keeps its 7. One second in all,
    // less the delay, is half the move.
    EXPECT_FLOAT_EQ(box->x(), 7);
    Step(0.6f);
    EXPECT_NEAR(box->x(), 50, 3);
}

TEST_F(TransitionTest, LeavingTheStageEndsThePlayWithoutCompletion) {
    Transition& t = Make({Move(0, 1, 0.f, 100)});
    bool done = false;
    t.Play([&] { done = true; });
    Step(0.5f);
    root->RemoveChild(com);
    EXPECT_FALSE(t.playing());
    Step(1);
    EXPECT_FALSE(done);
    EXPECT_NEAR(box->x(), 50, 2);
}

TEST_F(TransitionTest, EasesShapeTheItems) {
    TransitionItem item = Move(0, 1, 0.f, 100);
    item.ease = tween::Ease::InQuad;
    Transition& t = Make({item});
    t.Play();
    Step(0.5f);
    // InQuad squares the progress: 0.5 becomes 0.25, and of 100 that is 25.
    EXPECT_NEAR(box->x(), 25, 2);
}

}  // namespace
}  // namespace ui_test
