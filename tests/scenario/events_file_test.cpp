// An operator sees what analytics would receive: with an events file named in the host settings,
// every tracked event of a real game start lands in it as one JSON line, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Boot.h"
#include "presenter/runtime/SPlayer.h"
#include "reward/ledger/RewardPresenter.h"
#include "sdk/bridge/HostSettings.h"
#include "sdk/bridge/Sdk.h"
#include "facade/QuarnSDK.h"
#include "sdk/track/SdkTrack.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;

// Blank lines are not skipped: parse throws on one, as on any malformed line, which fails the
// test. A file that can't be opened yields an empty vector.
std::vector<nlohmann::ordered_json> ReadLines(const fs::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

TEST(EventsFile, TrackedEventsOfARealStartAreAppendedInOrder) {
    testing_support::TempDir dir("events");
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // the next line loads them.
    std::ofstream(dir.path() / "host.json") << R"({"events_file": "events.jsonl"})";
    Quarn::InstallHostSettings(Quarn::LoadHostSettings(dir.path() / "host.json"));
    {
        // The app lives only in this inner block, so it is destroyed before the events are read
        // back.
        testing_support::TestAppOptions o;
        o.boot = app::Boot;
        testing_support::TestApp t(o);
        Master::SPlayer::instance().CheckInit();
        Quarn::SdkTrack::Track512Commit("s_load");
        // This Cash booking is what should produce the get_diamond event looked up below.
        Quarn::QuarnSDK::AddCurrey(int64_t{2}, Reward::RewardItemType::Cash);
        t.Frames(2);
    }
    // Installed settings outlive the app, so empty ones replace them here and later tests in the
    // process don't inherit this events file.
    Quarn::InstallHostSettings({});

    auto lines = ReadLines(dir.path() / "events.jsonl");
    // Finds the first event with that name, or lines.end() if there is none.
    auto named = [&](const std::string& name) {
        return std::find_if(lines.begin(), lines.end(), [&](auto& l) { return l["name"] == name; });
    };
    auto load = named("s_load"), diamond = named("get_diamond");
    ASSERT_NE(load, lines.end());
    ASSERT_NE(diamond, lines.end()) << "a diamond booking is tracked";
    EXPECT_LT(load - lines.begin(), diamond - lines.begin()) << "in the order they were sent";
    EXPECT_EQ((*load)["src"], 512);
    for (const auto& line : lines) {
        EXPECT_TRUE(line.contains("src") && line.contains("name") && line["pairs"].is_object()) << line.dump();
    }
}

}  // namespace
