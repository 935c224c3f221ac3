#pragma once
// Boots the game's scenes headless on the virtual clock for tests: step frames or seconds, touch
// the screen in design coordinates, reach the preference store, take screenshots.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/App.h"

namespace testing_support {

// A fresh, empty folder under the system's temporary folder, removed by the destructor.
class TempDir {
public:
    explicit TempDir(const std::string& tag = "test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct TestAppOptions {
    // Sets up the fresh app before the scene loads (the game's own: app::Boot).
    std::function<void(engine::App&)> boot;
    std::string scene;                        // empty: no scene is loaded
    uint64_t seed = 1;
    std::optional<int64_t> nowUnixSeconds = 1767225600;  // 2026-01-01 00:00 UTC
    std::filesystem::path dataDir;            // empty: a fresh temporary folder
    std::filesystem::path assetsDir;          // empty: the source tree's assets
    bool log = false;
};

class TestApp {
public:
    explicit TestApp(TestAppOptions options = {});
    ~TestApp();

    engine::App& app() { return *app_; }
    engine::PlayerPrefs& prefs() { return app_->prefs(); }
    const std::filesystem::path& dataDir() const { return options_.dataDir; }

    void Frames(int count);
    void Seconds(double seconds);             // whole frames at 60 per second
    void Press(float x, float y, int touchId = 0);
    void Move(float x, float y, int touchId = 0);
    void Release(float x, float y, int touchId = 0);
    void Tap(float x, float y, int touchId = 0);  // press, one frame, release
    void Key(const std::string& name);

    // Quits (as the player closing the game) and starts a new process-like app on the same data.
    void Restart();
    // Screenshot into the test's working folder as <name>.png, compared with
    // tests/screenshots/<name>.png.
    ::testing::AssertionResult MatchesScreenshot(const std::string& name);

private:
    void Boot();
    TestAppOptions options_;
    std::unique_ptr<TempDir> ownData_;
    std::unique_ptr<engine::App> app_;
};

std::filesystem::path SourceDir();

}  // namespace testing_support
