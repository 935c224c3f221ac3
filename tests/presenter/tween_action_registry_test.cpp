// Running, stopping and stage removal: every tween recorded under its target dies with it.
#include "tween_action_fixture.h"

namespace presenter_test {
namespace {

class TweenActionRegistryTest : public TweenActionTest {
protected:
    // Scale up, wait, note the callback, remove: the screens' usual shape.
    tw::ActionPtr PopAndGo() {
        // The scale takes 0.2 s and the delay 0.3 s; the callback and the removal take no time, so
        // both fall due at 0.5 s.
        return tw::Sequence({tw::ScaleTo(0.2f, 1.5f), tw::Delay(0.3f), tw::Callback([this] { ++called; }),
                             tw::RemoveSelf()});
    }
    int called = 0;
};

// At 0.4 s the scale is finished and the delay is still running. At 0.6 s the last two steps are
// done. The test's own shared pointer keeps the object readable after its disposal.
TEST_F(TweenActionRegistryTest, ASequenceRunsItsStepsInOrderAndRemovesTheObject) {
    auto box = Box();
    auto seq = tw::RunTween(box.get(), PopAndGo());
    ASSERT_TRUE(seq);
    EXPECT_FLOAT_EQ(seq->Duration(), 0.5f);  // the delay lengthens the sequence
    Step(0.4f);
    EXPECT_FLOAT_EQ(box->scaleX(), 1.5f);
    EXPECT_EQ(called, 0);
    Step(0.2f);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(box->isDisposed());
    EXPECT_EQ(box->parent(), nullptr);
}

// Leaving the stage kills the sequence without completing it. The steps not yet reached are
// skipped, including the removal, so the object is off the stage but not disposed.
TEST_F(TweenActionRegistryTest, LeavingTheStageKillsTheSequenceWithoutItsCallbacks) {
    auto box = Box();
    auto seq = tw::RunTween(box.get(), PopAndGo());
    Step(0.1f);
    root->RemoveChild(box);
    Step(1);
    EXPECT_FALSE(seq->IsActive());
    EXPECT_FALSE(seq->IsComplete());
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(box->isDisposed());

    // Back on stage, a new run is watched again.
    root->AddChild(box);
    auto again = tw::RunTween(box.get(), PopAndGo());
    // A manual tween is tied to the stage as well. It had not been stepped before its death, so
    // the later manual step of one second must leave the box at its origin.
    auto manual = tw::RunTweenX(box.get(), tw::MoveTo(1, 50, 50));
    Step(0.1f);
    root->RemoveChild(box);
    EXPECT_FALSE(again->IsActive());
    EXPECT_FALSE(manual->IsActive());
    Step(1);
    tw::UpdateTweenX(1);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(box->xy(), (ui::Vector2{0, 0}));
}

// The target is stopped half way through both of its tweens. Neither callback may run afterwards
// and the box stays where it was, while the other box finishes its move to 100.
TEST_F(TweenActionRegistryTest, StopAllTweenKillsNormalAndManualTweensOfThatTargetOnly) {
    auto box = Box(), other = Box(0, 0, "other");
    auto normal = tw::RunTween(box.get(), tw::Sequence({tw::MoveTo(0.5f, 100, 0), tw::Callback([this] { ++called; })}));
    auto manual = tw::RunTweenX(box.get(), tw::Callback(0.5f, [this] { ++called; }));
    auto kept = tw::RunTween(other.get(), tw::MoveTo(0.5f, 100, 0));
    Step(0.25f);
    tw::StopAllTween(box.get());
    EXPECT_FALSE(normal->IsActive());
    EXPECT_FALSE(manual->IsActive());
    EXPECT_TRUE(kept->IsActive());
    float stoppedAt = box->x();
    Step(1);
    tw::UpdateTweenX(1);
    EXPECT_EQ(called, 0);
    EXPECT_FLOAT_EQ(box->x(), stoppedAt);
    EXPECT_FLOAT_EQ(other->x(), 100);

    tw::StopAllTween(box.get());  // nothing left: nothing happens
    // The casts give the null a target type, which a call that also accepts scene objects needs.
    // Stopping null does nothing, and running on it returns an empty tween.
    tw::StopAllTween(static_cast<ui::GObject*>(nullptr));
    EXPECT_FALSE(tw::RunTween(static_cast<ui::GObject*>(nullptr), tw::MoveTo(1, 0, 0)));
}

// Frames and manual steps are separate clocks. The move covers 25 of 100 after 0.25 s, holds that
// through two seconds of frames, and ends when the manual steps add up to 1 s.
TEST_F(TweenActionRegistryTest, ManualTweensMoveOnlyWhenSteppedAndFreezeOtherwise) {
    auto box = Box();
    auto move = tw::RunTweenX(box.get(), tw::MoveTo(1, 100, 0));
    Step(2);  // the package does not step them
    EXPECT_FLOAT_EQ(box->x(), 0);
    tw::UpdateTweenX(0.25f);
    EXPECT_FLOAT_EQ(box->x(), 25);
    Step(2);
    EXPECT_FLOAT_EQ(box->x(), 25);
    tw::UpdateTweenX(0.75f);
    EXPECT_FLOAT_EQ(box->x(), 100);
    EXPECT_FALSE(move->IsActive());  // done: killed
}

// The callback of "a" changes the set of manual tweens while it is being stepped: "b" is due in
// the same step but is stopped before its turn, and the tween for "c" has run by the end of the
// second step.
TEST_F(TweenActionRegistryTest, AManualStepMayStopOtherManualTweensAndStartNewOnes) {
    auto a = Box(0, 0, "a"), b = Box(0, 0, "b"), c = Box(0, 0, "c");
    std::vector<std::string> order;
    tw::RunTweenX(a.get(), tw::Callback(0.1f, [&] {
        order.push_back("a");
        tw::StopAllTween(b.get());
        tw::RunTweenX(c.get(), tw::Callback(0.1f, [&] { order.push_back("c"); }));
    }));
    tw::RunTweenX(b.get(), tw::Callback(0.1f, [&] { order.push_back("b"); }));
    tw::UpdateTweenX(0.1f);
    tw::UpdateTweenX(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
}

// One action object drives two tweens that overlap by 0.25 s. Each keeps its own progress: the
// first has faded out while the second is half way, and the shared action is unchanged by either.
TEST_F(TweenActionRegistryTest, ActionsAreRecipesThatRunOnManyTargets) {
    auto fade = tw::AlphaTo(0.5f, 0);
    auto a = Box(0, 0, "a"), b = Box(0, 0, "b");
    tw::RunTween(a.get(), fade);
    Step(0.25f);
    tw::RunTween(b.get(), fade);
    Step(0.25f);
    EXPECT_FLOAT_EQ(a->alpha(), 0);
    // A tolerance, since fifteen frames of 1/60 s do not add up exactly in floats.
    EXPECT_NEAR(b->alpha(), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(fade->_duration, 0.5f);
}

// Covers a tween stepped by frames and a manual one. Both are given more than their 0.5 s after
// the clearing, and neither callback may run.
TEST_F(TweenActionRegistryTest, ClearAllTweenKillsEverythingWithoutCompletion) {
    auto a = Box(0, 0, "a"), b = Box(0, 0, "b");
    auto normal = tw::RunTween(a.get(), tw::Callback(0.5f, [this] { ++called; }));
    auto manual = tw::RunTweenX(b.get(), tw::Callback(0.5f, [this] { ++called; }));
    tw::ClearAllTween();
    Step(1);
    tw::UpdateTweenX(1);
    EXPECT_FALSE(normal->IsActive());
    EXPECT_FALSE(manual->IsActive());
    EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace presenter_test
