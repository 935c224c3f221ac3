/*
 * Exercises the helper that loads a scene over several frames: names it turns down, a second
 * request during a load, and a callback that holds the finished scene back or lets it in.
 * RecordingCallback keeps the failure texts and the finished operation, the fixture collects log
 * lines, and the tests step frames by hand to move a load along.
 */
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/Boot.h"
#include "app/startup/LoadingSceneUI.h"
#include "app/startup/SceneHelper.h"
#include "engine/Log.h"
#include "support/TestApp.h"

namespace {

using app::SceneHelper;

// A callback that writes down its failures and may keep the activation for itself.
class RecordingCallback final : public app::SceneCallback {
public:
    explicit RecordingCallback(bool holdAtEnd) : holdAtEnd_(holdAtEnd) {}
    void OnSceneLoadFailed(const std::string& log) override { failures.push_back(log); }
    bool OnSceneLoadStart(engine::AsyncOperation&) override { return false; }
    bool OnSceneLoadEnd(engine::AsyncOperation& operation) override {
        // Keeps just the address, so the operation has to stay alive until the test releases the
        // activation through it.
        held = &operation;
        return holdAtEnd_;
    }
    std::vector<std::string> failures;
    engine::AsyncOperation* held = nullptr;

private:
    bool holdAtEnd_;
};

class SceneHelperTest : public ::testing::Test {
protected:
    SceneHelperTest() {
        // Installed before the app is built, so lines logged during boot are collected too. Each
        // view is copied into a string.
        engine::log::SetSink([this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
        testing_support::TestAppOptions options;
        // No scene of its own, so only the helper loads one.
        options.boot = app::Boot;
        t = std::make_unique<testing_support::TestApp>(options);
        t->Frames(1);
    }
    ~SceneHelperTest() override {
        // The app goes first, while the sink and the list it writes to still exist; then the sink,
        // which captures this, is removed.
        t.reset();
        engine::log::SetSink({});
    }
    // Compares the tail of a line, so whatever the log puts before the message does not matter.
    bool Logged(std::string_view ending) const {
        for (const std::string& line : lines)
            if (line.ends_with(ending)) return true;
        return false;
    }

    std::vector<std::string> lines;
    std::unique_ptr<testing_support::TestApp> t;
};

TEST_F(SceneHelperTest, RefusesEmptyAndUnknownNamesWithoutThrowing) {
    auto callback = std::make_shared<RecordingCallback>(false);
    EXPECT_FALSE(SceneHelper::LoadSceneAsync("", "test", callback));
    // An unknown name is accepted with true and fails through the callback, whereas the empty name
    // above is refused at once with false.
    EXPECT_TRUE(SceneHelper::LoadSceneAsync("NoSuchScene", "test", callback));
    t->Frames(1);
    EXPECT_EQ(callback->failures, (std::vector<std::string>{"Can not empty SceneName!!", "Can not AsyncScene NoSuchScene"}));
    EXPECT_FALSE(SceneHelper::isSceneLoading());
}

TEST_F(SceneHelperTest, RefusesASecondLoadWhileTheFirstRunsAndLetsTheCallbackHoldTheSwitch) {
    auto callback = std::make_shared<RecordingCallback>(true);
    ASSERT_TRUE(SceneHelper::LoadSceneAsync(app::kMainScene, "test", callback));
    t->Frames(1);
    EXPECT_FALSE(SceneHelper::LoadSceneAsync(app::kMainScene, "again", callback));
    EXPECT_TRUE(Logged(" -> isSceneLoading=true,CanNotLoadNow!!!"));
    t->Frames(engine::SceneManager::kLoadFrames + 2);
    ASSERT_NE(callback->held, nullptr);
    // Loading counts as over once the end callback has run, even though the scene is not yet
    // active.
    EXPECT_FALSE(SceneHelper::isSceneLoading());
    EXPECT_NE(t->app().scenes().activeScene(), app::kMainScene) << "the callback keeps the activation";
    callback->held->allowSceneActivation = true;
    t->Frames(2);
    EXPECT_EQ(t->app().scenes().activeScene(), app::kMainScene);
}

// With both steps null nothing holds the activation, so the main scene becomes active without the
// test touching the operation.
TEST_F(SceneHelperTest, ACallbackWithoutStepsLetsTheSceneIn) {
    ASSERT_TRUE(SceneHelper::LoadSceneAsync(app::kMainScene, "test",
                                            std::make_shared<app::SimpleSceneCallbackImpl>(nullptr, nullptr)));
    t->Frames(engine::SceneManager::kLoadFrames + 4);
    EXPECT_EQ(t->app().scenes().activeScene(), app::kMainScene);
}

}  // namespace
