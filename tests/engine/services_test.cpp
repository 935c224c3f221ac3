/*
 * Tests small engine services one at a time: posted actions, clocks, frame time, random draws, the
 * time zone offset, input listeners and text files. Time, Random and Resources are reached through
 * static calls, so a test resets, seeds or points them at its own folder before relying on them.
 * The TZ variable belongs to the whole process too and is put back after use. The dispatcher, the
 * clock and the input are local objects that end with their test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Dispatcher.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "support/TestApp.h"

namespace {

using namespace engine;

TEST(Dispatcher, RunsPostsFromAnyThreadInOrderAtTheNextRun) {
    Dispatcher d;
    std::vector<int> seen;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Each value encodes its sender and position: thread 2 posting its item 37 gives 2037,
            // which the check splits again with / and %. The vector needs no lock, because the
            // actions run later, in RunPending on the test thread.
            for (int i = 0; i < 100; ++i) d.Post([&seen, t, i] { seen.push_back(t * 1000 + i); });
        });
    // With every thread joined, all 400 posts are pending before the first run.
    for (auto& th : threads) th.join();
    bool postedFromAction = false;
    d.Post([&] { d.Post([&] { postedFromAction = true; }); });
    d.RunPending();
    ASSERT_EQ(seen.size(), 400u);
    for (int t = 0; t < 4; ++t) {
        // Starts below the first index, 0. Order is checked per thread because posts of different
        // threads may interleave freely.
        int last = -1;
        for (int v : seen)
            if (v / 1000 == t) {
                EXPECT_GT(v % 1000, last) << "posting order within a thread";
                last = v % 1000;
            }
    }
    EXPECT_FALSE(postedFromAction) << "posted while running: waits for the next frame";
    d.RunPending();
    EXPECT_TRUE(postedFromAction);
}

TEST(Clock, TheVirtualClockStepsPerFrameAndCarriesTheWallClockAlong) {
    auto clock = MakeVirtualClock(1.0 / 60, 1700000000);
    EXPECT_EQ(clock->WallMillis(), 1700000000000);
    // 600 frames of 1/60 second make 10 seconds, which moves the wall clock by 10000 milliseconds.
    for (int i = 0; i < 600; ++i) clock->EndFrame();
    EXPECT_NEAR(clock->Seconds(), 10.0, 1e-9);
    EXPECT_EQ(clock->WallMillis(), 1700000010000);
}

TEST(Time, ScaledAndUnscaledTimeAndTheLongFrameCap) {
    Time::Reset();
    Time::SetTimeScale(0.5f);
    Time::BeginFrame(0.1);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    Time::BeginFrame(5.0);  // a stall
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::kMaximumDeltaTime);
    // The stall is capped before it is scaled: the first frame adds 0.1 * 0.5 = 0.05, the second
    // half of the cap.
    EXPECT_NEAR(Time::time(), 0.05 + Time::kMaximumDeltaTime / 2, 1e-6);
    EXPECT_EQ(Time::frameCount(), 2);
    Time::Reset();
}

TEST(Random, ASeedReplaysAndRangesKeepTheirBounds) {
    auto draw = [] {
        std::vector<float> v;
        // An integer draw plus a float draw, so one comparison covers the replay of both kinds.
        for (int i = 0; i < 20; ++i) v.push_back(static_cast<float>(Random::Range(0, 1000)) + Random::value());
        return v;
    };
    Random::Seed(42);
    auto first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        // The integer range leaves out its upper bound, so 5 is the largest value of Range(3, 6).
        // The float range may return its upper bound.
        ASSERT_LT(v, 6);
        sawMin |= v == 3;
        sawMax |= v == 5;
        float f = Random::Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
    }
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_EQ(Random::Range(7, 7), 7);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

// A seed gives the same draws in every build (desktop, page), whatever the standard library.
TEST(Random, ASeedsDrawsAreTheSameOnEveryPlatform) {
    Random::Seed(7);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(Random::Range(0, 100));
    EXPECT_EQ(draws, (std::vector<int>{75, 94, 11, 89, 14, 5, 83, 90}));
    Random::Seed(7);
    // The range is 4000000000 wide, more than a signed 32-bit int can hold, so this also covers
    // the arithmetic on wide ranges.
    EXPECT_EQ(Random::Range(-2000000000, 2000000000), 1017541216);
}

TEST(Device, TheStandardOffsetIgnoresDaylightSaving) {
    struct Case { const char* tz; int offset; };
    const char* saved = std::getenv("TZ");
    // Copied before the loop because setenv may invalidate the pointer from getenv. Afterwards the
    // pointer only tells whether the variable was set.
    std::string restore = saved ? saved : "";
    // New York and Sydney keep daylight saving in opposite seasons, so one of them has it in force
    // whatever the date of the run. Kolkata adds an offset that is not a whole number of hours.
    for (Case c : {Case{"Asia/Shanghai", 8 * 3600}, Case{"America/New_York", -5 * 3600},
                   Case{"Australia/Sydney", 10 * 3600}, Case{"UTC", 0}, Case{"Asia/Kolkata", 19800}}) {
        setenv("TZ", c.tz, 1);
        EXPECT_EQ(Device::StandardUtcOffsetSeconds(), c.offset) << c.tz;
    }
    if (saved) setenv("TZ", restore.c_str(), 1);
    else unsetenv("TZ");
}

TEST(Input, ListenersMayRemoveThemselvesAndOthersWhileAnEventIsDelivered) {
    Input input;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference and reads it when an
    // event arrives, after the id has been assigned.
    int second = 0;
    int first = input.AddListener([&](const InputEvent&) {
        calls.push_back("first");
        input.RemoveListener(second);
    });
    second = input.AddListener([&](const InputEvent&) { calls.push_back("second"); });
    input.AddListener([&](const InputEvent&) { calls.push_back("third"); input.RemoveListener(first); });
    InputEvent down;
    down.type = InputEventType::TouchBegin;
    down.position = {10, 20};
    input.Inject(down);
    input.Inject(down);
    // In the first event the first listener removes the second before its turn, and the third then
    // removes the first. The second event finds the third alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "third"}));
    EXPECT_TRUE(input.IsTouching(0));
    EXPECT_EQ(input.TouchPosition(0), (Vector2{10, 20}));
    down.type = InputEventType::TouchEnd;
    input.Inject(down);
    EXPECT_FALSE(input.IsTouching(0));
}

TEST(Resources, NamesWithoutExtensionFindTheirFiles) {
    testing_support::TempDir dir("resources");
    std::filesystem::create_directories(dir.path() / "jsonmeta");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(dir.path() / "jsonmeta/table.json") << "{\"a\":1}";
    std::ofstream(dir.path() / "notes.txt") << "hello";
    Resources::SetRoot(dir.path());
    EXPECT_EQ(Resources::LoadText("jsonmeta/table").value_or(""), "{\"a\":1}");
    EXPECT_EQ(Resources::LoadText("notes").value_or(""), "hello");
    EXPECT_EQ(Resources::LoadText("notes.txt").value_or(""), "hello");
    EXPECT_FALSE(Resources::LoadText("missing"));
}

}  // namespace
