// Scene objects as targets: their tweens end with them, and RemoveSelf destroys them.
#include "engine/Scene.h"
#include "support/TestApp.h"
#include "tween_action_fixture.h"

namespace presenter_test {
namespace {

// Lets the app's frames drive the tweens in place of manual package steps.
class TweenActionSceneTest : public TweenActionTest {
protected:
    // The base class clears the package first; then it is installed in the app, so that app.Frames
    // moves the tweens. TearDown runs before the members are destroyed, so tweens are dropped
    // while the app still exists.
    void SetUp() override {
        TweenActionTest::SetUp();
        tween::Package::Install(app.app());
    }
    engine::SceneManager& scenes() { return app.app().scenes(); }

    testing_support::TestApp app;
};

TEST_F(TweenActionSceneTest, RemoveSelfDestroysTheSceneObjectAtTheEnd) {
    auto& trail = scenes().CreateGameObject("trail");
    int arrived = 0;
    // Six frames fall inside the 0.2-second move; the eighteenth is past it, so the callback has
    // run and the object is gone. From then on only its address may be used, not its contents.
    tw::RunTween(&trail, tw::Sequence({tw::MoveTo(0.2f, 5, 5, 5), tw::Callback([&] { ++arrived; }), tw::RemoveSelf()}));
    app.Frames(6);
    EXPECT_TRUE(scenes().Alive(&trail));
    app.Frames(12);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(scenes().Alive(&trail));
}

// Both kinds of tween must die with the object, since each would otherwise write to its transform
// on the next step.
TEST_F(TweenActionSceneTest, ADestroyedSceneObjectTakesItsTweensWithIt) {
    auto& block = scenes().CreateGameObject("block");
    auto normal = tw::RunTween(&block, tw::MoveTo(1, 10, 10));
    auto manual = tw::RunTweenX(&block, tw::ScaleTo(1, 2.f));
    app.Frames(3);
    scenes().Destroy(block);
    app.Frames(2);
    EXPECT_FALSE(normal->IsActive());
    EXPECT_FALSE(manual->IsActive());
    tw::UpdateTweenX(1);  // must not touch the gone transform
    app.Frames(60);
}

// Neither callback may run, though frames and the manual step both go past 0.2 s.
TEST_F(TweenActionSceneTest, StopAllTweenOnASceneObject) {
    auto& block = scenes().CreateGameObject("block");
    int done = 0;
    tw::RunTween(&block, tw::Callback(0.2f, [&] { ++done; }));
    tw::RunTweenX(&block, tw::Callback(0.2f, [&] { ++done; }));
    tw::StopAllTween(&block);
    app.Frames(30);
    tw::UpdateTweenX(1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(block.transform.localPosition, (engine::Vector3{}));
}

}  // namespace
}  // namespace presenter_test
