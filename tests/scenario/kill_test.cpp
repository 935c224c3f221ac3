// The real game of a returning player killed at random moments (the loading screen, mid-chain, in
// its award dialogs, at quit) must leave a store that opens whole, records that all decode, and
// progress that never goes back: neither the play time nor the gold its merges paid. The paying
// flows are interrupted frame by frame in flow_test.cpp.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "game/board/GameData.h"
#include "presenter/util/Base64.h"
#include "reward/ledger/RewardData.h"
#include "flows.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;

pid_t StartGame(const fs::path& data, int seed) {
    const std::string script = (testing_support::SourceDir() / "bench/play_one_minute.json").string();
    const std::string seedText = std::to_string(seed);
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        const std::string host = (testing_support::SourceDir() / "assets/host-settings/player.json").string();
    execl(MERGEUP_BINARY, "mergeup", "--headless", "--script", script.c_str(), "--data-dir", data.c_str(), "--seed",
              seedText.c_str(), "--host-settings", host.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

// Every row as the file holds it, read behind the store's back.
std::map<std::string, std::string> Rows(const fs::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW) {
        rows[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

// The seconds played, from the game clock's record (Base64 of "now,start,played,offline"); 0 before any.
long PlayedSeconds(const std::map<std::string, std::string>& rows) {
    const auto found = rows.find("S_GameTimeData");
    if (found == rows.end()) return 0;
    const std::string text = Master::Base64::Decode(found->second).value_or("");
    const size_t second = text.find(',', text.find(',') + 1);
    return second == std::string::npos ? -1 : std::stol(text.substr(second + 1));
}

int64_t Gold(const std::map<std::string, std::string>& rows) {
    const auto found = rows.find("__Option_Reward.RewardData");
    if (found == rows.end()) return 0;
    const auto record = nlohmann::json::parse(Master::Base64::Decode(found->second).value_or("{}")).get<Reward::RewardData>();
    const auto gold = record.items.find(Reward::RewardItemType::Gold);
    return gold == record.items.end() ? 0 : gold->second;
}

void CheckRecords(const std::map<std::string, std::string>& rows) {
    for (const auto& [key, value] : rows) {
        if (!key.starts_with("__Option_")) continue;
        const auto text = Master::Base64::Decode(value);
        ASSERT_TRUE(text) << key << " is not Base64";
        const auto json = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << key << ": " << *text;
        if (key == "__Option_RUVU.GameData") {
            EXPECT_EQ(json.get<RUVU::GameData>().Problem(), "") << *text;
        }
        if (key == "__Option_Reward.RewardData") {
            for (const auto& [item, balance] : json.get<Reward::RewardData>().items) EXPECT_GE(balance, 0) << *text;
        }
    }
}

TEST(KillTest, AGameKilledAtAnyMomentKeepsAWholeStore) {
    testing_support::TempDir data("kill");
    std::vector<std::string> errors;
    engine::log::SetSink([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
    // One whole run elsewhere sets the time scale (a sanitised build is many times slower); the
    // kills then land all over a run, the very first start included, a few after its end.
    const testing_support::TempDir timing("kill-timing");
    flow_test::WriteStore(data.path() / "prefs.db", flow_test::ReturningPlayer());
    flow_test::WriteStore(timing.path() / "prefs.db", flow_test::ReturningPlayer());
    const auto begin = std::chrono::steady_clock::now();
    const pid_t first = StartGame(timing.path(), 0);
    ASSERT_GT(first, 0);
    int firstStatus = 0;
    ASSERT_EQ(waitpid(first, &firstStatus, 0), first);
    ASSERT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0);
    const auto runMicros = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
    std::mt19937 random(18);
    long scaleMicros = runMicros.count();
    long played = 0;
    const int64_t startGold = Gold(flow_test::ReturningPlayer());
    int64_t gold = startGold;
    int killed = 0;
    for (int attempt = 0; attempt < 50; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        const pid_t child = StartGame(data.path(), attempt);
        ASSERT_GT(child, 0);
        const long delay = std::uniform_int_distribution<long>(0, scaleMicros * 11 / 10)(random);
        usleep(static_cast<useconds_t>(delay));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        killed += WIFSIGNALED(status);
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0) << "the game failed on its own";
            // It ran faster than the timing run (that one met a busier machine): later kills take the
            // shorter length, so they still land inside runs.
            scaleMicros = std::min(scaleMicros, delay);
        }

        { engine::PlayerPrefs store(data.path() / "prefs.db"); }
        ASSERT_TRUE(errors.empty()) << errors.front();
        const auto rows = Rows(data.path() / "prefs.db");
        CheckRecords(rows);
        const long now = PlayedSeconds(rows);
        EXPECT_GE(now, played) << "stored progress went back";
        played = std::max(played, now);
        // Nothing in this play spends gold: less of it is a refund, a merge paid and then undone.
        EXPECT_GE(Gold(rows), gold) << "stored gold went back";
        gold = std::max(gold, Gold(rows));
    }
    for (const auto& entry : fs::directory_iterator(data.path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.db.corrupt")) << entry.path();
    }
    engine::log::SetSink({});
    EXPECT_GT(killed, 25) << "most runs must be killed, not finish";
    EXPECT_GT(played, 0) << "no killed run ever stored progress: the test proved nothing";
    EXPECT_GT(gold, startGold) << "no killed run ever stored a paid merge: the test proved nothing";
}

}  // namespace
