// The economy simulator: bots on the real board, reports that a seed fixes byte for byte however the
// players are spread over jobs and shards, and bad input refused before anything plays.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/BotBoardSession.h"
#include "ops/Simulate.h"
#include "ops/sim/PlayerRow.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;

// Reads the raw bytes, so two reports can be compared exactly. A file that cannot be opened gives
// an empty string, not an error.
std::string Text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The seed is fixed, so two runs built from this differ only in what a test changes afterwards.
ops::SimulateOptions Options(const fs::path& out, int64_t players = 4, int64_t shots = 40) {
    ops::SimulateOptions o;
    o.players = players;
    o.shots = shots;
    o.seed = 7;
    o.out = out.string();
    o.jobs = 2;
    o.quiet = true;
    return o;
}

std::vector<ops::PlayerRow> Rows(const fs::path& out) {
    std::ifstream players(out / "players.csv"), balances(out / "balances.csv");
    return ops::ReadRows(players, balances, out.string());
}

// These four are compared byte for byte; the pictures and the page are only checked for being
// there.
const char* const kReportFiles[] = {"players.csv", "balances.csv", "summary.json", "run.json"};

class Simulate : public ::testing::Test {
protected:
    testing_support::TempDir dir{"simulate"};
};

TEST_F(Simulate, ASeedGivesTheSameFilesWhateverTheJobsAndShards) {
    ASSERT_EQ(ops::RunSimulate(Options(dir.path() / "two"), app::MakeBotBoard), 0);
    auto one = Options(dir.path() / "one");
    one.jobs = 1;
    ASSERT_EQ(ops::RunSimulate(one, app::MakeBotBoard), 0);
    std::vector<std::string> shards = {(dir.path() / "merged").string()};
    // Shards count from 1, so the runs are "1/3", "2/3" and "3/3". Four players do not divide
    // evenly by three, so the merge has to join shards of unequal size.
    for (int k = 1; k <= 3; ++k) {
        auto shard = Options(dir.path() / ("shard" + std::to_string(k)));
        shard.shard = std::to_string(k) + "/3";
        ASSERT_EQ(ops::RunSimulate(shard, app::MakeBotBoard), 0) << k;
        shards.push_back(shard.out);
    }
    // The first folder of the list receives the merged report, the others are the shards to read.
    // Players, shots and seed are not given again, yet run.json must still come out equal.
    ops::SimulateOptions merge;
    merge.merge = shards;
    ASSERT_EQ(ops::RunSimulate(merge, app::MakeBotBoard), 0);
    for (const char* file : kReportFiles) {
        const std::string two = Text(dir.path() / "two" / file);
        // Without this check a file missing from both folders would read as two equal empty
        // strings and pass.
        EXPECT_FALSE(two.empty()) << file;
        EXPECT_EQ(Text(dir.path() / "one" / file), two) << file;
        EXPECT_EQ(Text(dir.path() / "merged" / file), two) << file;
    }
    for (const char* file : {"balances.png", "highest.png", "awards.png", "index.html"})
        EXPECT_TRUE(fs::exists(dir.path() / "merged" / file)) << file;

    // A shard missing from the merge is refused.
    shards.pop_back();
    // The list now holds the target and shards 1 and 2. The target still has the files of the good
    // merge, so only the return code can show the refusal.
    merge.merge = shards;
    EXPECT_EQ(ops::RunSimulate(merge, app::MakeBotBoard), 2);
}

TEST_F(Simulate, BotsPlayEveryShotAndTheVideoPolicyDecides) {
    auto never = Options(dir.path() / "never");
    never.videos = "never";
    auto always = Options(dir.path() / "always");
    always.videos = "always";
    ASSERT_EQ(ops::RunSimulate(never, app::MakeBotBoard), 0);
    ASSERT_EQ(ops::RunSimulate(always, app::MakeBotBoard), 0);
    int64_t videos = 0, offered = 0;
    // Offers and videos are summed over the four players, so no single player has to meet one
    // within 40 shots.
    for (const auto& row : Rows(dir.path() / "always")) {
        videos += row.values[ops::Videos];
        offered += row.values[ops::OfferedNewBlock] + row.values[ops::OfferedDiamonds] + row.values[ops::OfferedGold];
        EXPECT_EQ(row.values[ops::Shots], 40);
    }
    // Proves that there was something to accept; otherwise the video counts would say nothing
    // about the policy.
    EXPECT_GT(offered, 0);
    EXPECT_GT(videos, 0);
    for (const auto& row : Rows(dir.path() / "never")) {
        EXPECT_EQ(row.values[ops::Videos], 0);
        EXPECT_GT(row.values[ops::Gold], 0);   // merge gold needs no video
        EXPECT_GE(row.values[ops::HighestBlock], 16);
    }
}

TEST_F(Simulate, BadInputIsRefusedBeforeAnythingPlays) {
    // An ordinary file that later stands where a folder is needed: "file/out" cannot be created
    // beneath it.
    std::ofstream(dir.path() / "file") << "x";
    nlohmann::json broken = nlohmann::json::parse(std::ifstream(testing_support::SourceDir() / "assets/jsonmeta/game_core_config.json"));
    // One negative weight in a copy of the real configuration; the rest stays valid, so the
    // refusal can only come from this value.
    broken["goldConfig"][0]["weights"][0] = -1;
    std::ofstream(dir.path() / "broken.json") << broken.dump();
    auto none = Options(dir.path() / "a", 0);
    auto noShots = Options(dir.path() / "b", 2, -5);
    auto unwritable = Options(dir.path() / "file" / "out");
    auto config = Options(dir.path() / "c");
    config.config = (dir.path() / "broken.json").string();
    auto shard = Options(dir.path() / "d");
    // Shard 4 of 3 lies outside the range 1 to 3.
    shard.shard = "4/3";
    // Each case has its own output folder, so a report written by one cannot be mistaken for
    // another's.
    for (const auto* o : {&none, &noShots, &unwritable, &config, &shard}) {
        EXPECT_EQ(ops::RunSimulate(*o, app::MakeBotBoard), 2) << o->out;
        EXPECT_FALSE(fs::exists(fs::path(o->out) / "players.csv")) << o->out;
    }
}

TEST_F(Simulate, TheCommandRefusesNonNumericOptionsWithOneLine) {
    const std::string command = std::string(MERGEUP_BINARY) + " simulate --players many --shots 5 --out " +
                                (dir.path() / "x").string() + " 2>" + (dir.path() / "err").string();
    // std::system returns a wait status, not the exit code: an exit with 2 is 512 in raw form on
    // Linux, and WEXITSTATUS takes the 2 out of it.
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 2);
    const std::string err = Text(dir.path() / "err");
    // One newline means the message is a single finished line, with no usage text or trace after
    // it.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(err.starts_with("mergeup:")) << err;
}

}  // namespace
