/*
 * Drives the shared SDateManager through simulated seconds and keeps what it does for a test to
 * check. SetUp pins the time zone and captures the log; a test can then place a saved record with
 * StoreRecord, call Start to attach the callbacks, and move time on with Tick. A time request is
 * answered inside the request itself, so `answer` must be set before the tick that triggers it.
 */
#pragma once
// The game clock alone on a headless app: whole seconds of real time stepped exactly, time requests
// answered from `answer`, and what it called back written down.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "presenter/clock/SDateManager.h"
#include "presenter/util/Util.h"
#include "support/TestApp.h"

namespace clock_test {

using Master::SDateManager;

inline constexpr int64_t kAppStart = 1767225600;  // 2026-01-01 00:00 UTC, the test app's wall clock
inline constexpr int64_t kHour = 3600;

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stays empty when TZ was not set, so that TearDown removes the variable instead of
        // leaving a value behind.
        if (const char* tz = std::getenv("TZ")) savedZone = tz;
        Zone("UTC0");
        engine::log::SetSink([this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        if (savedZone) setenv("TZ", savedZone->c_str(), 1);
        else unsetenv("TZ");
        tzset();
        // The sink holds a pointer to this fixture and must be gone before the fixture is.
        engine::log::SetSink({});
        Master::Util::SetIsLog(false);
    }

    static void Zone(const char* tz) {
        setenv("TZ", tz, 1);
        // The C library takes over a changed TZ only through tzset.
        tzset();
    }
    static SDateManager& Clock() { return SDateManager::instance(); }
    void StoreRecord(const SDateManager::GameTimeData& data) {
        app.prefs().SetString(SDateManager::kSaveKey, data.ToStoreText());
    }
    SDateManager::GameTimeData Record() const {
        return SDateManager::GameTimeData::FromStoreText(const_cast<testing_support::TestApp&>(app).prefs().GetString(SDateManager::kSaveKey));
    }

    void Start() {
        Clock().CheckInit();
        Clock().AddRequestServerTimeImpl([this] {
            requestTicks.push_back(ticks);
            Clock().OnTimeResponse(answer);
        });
        Clock().AddTimeUpdateCallback([this](int64_t time) {
            events.push_back("time:" + std::to_string(time));
            lastTime = time;
        });
        Clock().AddNewDayCallback([this] { events.push_back("newday"); });
    }
    // Whole seconds of real time, in exact quarter-second frames.
    void Tick(int seconds = 1) {
        for (int s = 0; s < seconds; ++s) {
            // Counted before the frames run, so a request in the first simulated second is noted
            // as tick 1 and one made before any Tick as 0.
            ++ticks;
            for (int frame = 0; frame < 4; ++frame) {
                // 0.25 is exact in binary, so four frames add up to exactly 1 with no rounding
                // drift.
                engine::Time::BeginFrame(0.25);
                Clock().Update();
            }
        }
    }
    long NewDays() const { return std::count(events.begin(), events.end(), "newday"); }

    testing_support::TestApp app;
    std::optional<std::string> savedZone;
    int64_t answer = 0;
    int ticks = 0;
    int64_t lastTime = 0;
    std::vector<int> requestTicks;
    std::vector<std::string> events, lines;
};

}  // namespace clock_test
