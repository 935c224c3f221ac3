/*
 * Drives an app by single frames or spans of virtual seconds and checks what its behaviours,
 * routines and preferences get to see. Recorder writes each callback into a list owned by the
 * test, so the order within a frame and around pause and quit can be compared as a whole.
 * Countdown turns elapsed game time into a counter, which shows whether the clock moved. The tests
 * that restart or refuse an app work in temporary folders of their own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Time.h"
#include "support/TestApp.h"

namespace {

using namespace engine;
using testing_support::TestApp;
using testing_support::TestAppOptions;

// The list is not owned and starts out null, yet each callback writes through it. It has to be set
// before the first frame and outlive the app.
struct Recorder : Behaviour {
    std::vector<std::string>* calls = nullptr;
    void Update() override { calls->push_back("update"); }
    void OnApplicationPause(bool p) override { calls->push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override {
        calls->push_back("quit");
        // Writing and saving from inside the quit callback shows that the current app and its
        // preferences are still usable at that point.
        App::Current().prefs().SetString("quit", "saved at quit");
        App::Current().prefs().Save();
    }
};

// The routine keeps a reference to the counter across its wait, so the counter must still exist
// when it resumes.
Routine Countdown(int& fired) {
    co_await WaitForSeconds{2.0};
    ++fired;
}

TEST(App, AFrameRunsDispatcherBehavioursRoutinesThenHooks) {
    std::vector<std::string> calls;  // outlives the app, whose quit still records
    TestApp t;
    auto& r = t.app().scenes().CreateGameObject("recorder").AddComponent<Recorder>();
    r.calls = &calls;
    // The hook is registered before the post but recorded last: the order comes from the stages of
    // the frame, not from the order of these calls.
    t.app().AddUpdateHook([&] { calls.push_back("hook"); });
    t.app().dispatcher().Post([&] { calls.push_back("posted"); });
    t.Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"posted", "update", "hook"}));
}

TEST(App, VirtualSecondsDriveRoutinesAndTheWallClock) {
    TestAppOptions o;
    o.nowUnixSeconds = 1800000000;
    std::vector<std::string> calls;
    TestApp t(o);
    int fired = 0;
    auto& b = t.app().scenes().CreateGameObject("timer").AddComponent<Recorder>();
    // Only the timer matters here, but Update runs on every frame and needs the list.
    b.calls = &calls;
    b.StartCoroutine(Countdown(fired));
    // 1.9 seconds fall just short of the 2 second wait; another 0.2 make 2.1 and pass it.
    t.Seconds(1.9);
    EXPECT_EQ(fired, 0);
    t.Seconds(0.2);
    EXPECT_EQ(fired, 1);
    // The wall clock should have moved by the unscaled time plus one 60 Hz frame, about 16.7 ms,
    // within 20 ms.
    EXPECT_NEAR(static_cast<double>(t.app().WallMillis() - 1800000000000LL), Time::unscaledTime() * 1000 + 1000.0 / 60,
                20);
}

TEST(App, PauseResumeAndQuitReachBehavioursAndQuitCommitsThePreferences) {
    testing_support::TempDir data("quit");
    std::vector<std::string> calls;
    {
        TestAppOptions o;
        o.dataDir = data.path();
        TestApp t(o);
        t.app().scenes().CreateGameObject("recorder").AddComponent<Recorder>().calls = &calls;
        t.Frames(1);
        t.app().Pause(true);
        t.app().Pause(false);
        t.app().Quit();
        t.app().Quit();  // idempotent
    }
    // A single "quit" stands for two Quit calls and the destruction of the app.
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "pause", "resume", "quit"}));
    TestAppOptions again;
    again.dataDir = data.path();
    // A second app on the same folder can only know the text if the first one wrote it to disk.
    TestApp restarted(again);
    EXPECT_EQ(restarted.prefs().GetString("quit"), "saved at quit");
}

// A minimised window pauses the game as a phone in the background does: time stands still.
TEST(App, WhilePausedNeitherGameTimeNorRealTimeMoves) {
    TestApp t;
    int fired = 0;
    auto& b = t.app().scenes().CreateGameObject("timer").AddComponent<Behaviour>();
    b.StartCoroutine(Countdown(fired));
    t.Seconds(1);
    const double time = Time::time(), unscaled = Time::unscaledTime();
    t.app().Pause(true);
    t.Seconds(10);
    EXPECT_DOUBLE_EQ(Time::time(), time);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), unscaled);
    EXPECT_EQ(fired, 0);
    t.app().Pause(false);
    // 1 second before the pause and 0.9 after it make 1.9, so the routine still waits; had the 10
    // paused seconds counted, it would have fired.
    t.Seconds(0.9);
    EXPECT_EQ(fired, 0);
    t.Seconds(0.2);
    EXPECT_EQ(fired, 1);
    EXPECT_NEAR(Time::unscaledTime(), unscaled + 1.1, 0.05);
}

TEST(App, AnUnusableDataFolderOrAMissingAssetsFolderIsAClearError) {
    testing_support::TempDir dir("bad");
    std::ofstream(dir.path() / "file") << "x";
    AppOptions o;
    o.headless = true;
    // "file" is a regular file, so no folder can be made or opened beneath it.
    o.dataDir = dir.path() / "file" / "sub";
    EXPECT_THROW(App{o}, std::runtime_error);
    // The data folder is now usable, which leaves the missing assets folder as the reason to
    // refuse.
    o.dataDir = dir.path();
    o.assetsDir = dir.path() / "no-assets";
    try {
        App app(o);
        FAIL() << "a missing assets folder must be refused";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("no-assets"), std::string::npos);
    }
}

}  // namespace
