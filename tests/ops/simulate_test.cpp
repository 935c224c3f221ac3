// The economy simulator: bots on the real board, reports that a seed fixes byte for byte however the
// players are spread over jobs and shards, and bad input refused before anything plays.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/BotBoardSession.h"
#include "ops/Simulate.h"
#include "ops/sim/PlayerRow.h"
#include "ops_command.h"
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

nlohmann::json ShippedConfig() {
    return nlohmann::json::parse(std::ifstream(testing_support::SourceDir() / "assets/jsonmeta/game_core_config.json"));
}

// These four are compared byte for byte; the pictures and the page are only checked for being
// there.
const char* const kReportFiles[] = {"players.csv", "balances.csv", "summary.json", "run.json"};

// Two players, each far longer than the test, on two jobs, printing nothing. A job left alone would
// play on until its player ends.
pid_t StartSimulate(const fs::path& out) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl(MERGEUP_BINARY, "mergeup", "simulate", "--players", "2", "--shots", "100000000", "--jobs", "2", "--quiet",
              "--out", out.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// The state letter and the parent of a process, from its /proc stat line ("pid (name) S ppid ...").
std::optional<std::pair<char, pid_t>> StateAndParent(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto name = line.rfind(')');
    if (name == std::string::npos) return std::nullopt;
    std::istringstream rest(line.substr(name + 1));
    char state = 0;
    pid_t parent = 0;
    if (!(rest >> state >> parent)) return std::nullopt;
    return std::pair{state, parent};
}

std::vector<pid_t> ChildrenOf(pid_t parent) {
    std::vector<pid_t> children;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = std::stoi(name);
        if (const auto found = StateAndParent(pid); found && found->second == parent) children.push_back(pid);
    }
    return children;
}

// Gone, or a zombie that nothing reaps.
bool Ended(pid_t pid) {
    const auto found = StateAndParent(pid);
    return !found || found->first == 'Z';
}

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
    for (int k = 1; k <= 3; ++k) {
        auto shard = Options(dir.path() / ("shard" + std::to_string(k)));
        shard.shard = std::to_string(k) + "/3";
        ASSERT_EQ(ops::RunSimulate(shard, app::MakeBotBoard), 0) << k;
        shards.push_back(shard.out);
    }
    ops::SimulateOptions merge;
    merge.merge = shards;
    ASSERT_EQ(ops::RunSimulate(merge, app::MakeBotBoard), 0);
    for (const char* file : kReportFiles) {
        const std::string two = Text(dir.path() / "two" / file);
        EXPECT_FALSE(two.empty()) << file;
        EXPECT_EQ(Text(dir.path() / "one" / file), two) << file;
        EXPECT_EQ(Text(dir.path() / "merged" / file), two) << file;
    }
    for (const char* file : {"balances.png", "highest.png", "awards.png", "index.html"})
        EXPECT_TRUE(fs::exists(dir.path() / "merged" / file)) << file;

    // A shard missing from the merge is refused, and so is a run claiming more slices than there are
    // folders, or rows that are not a file.
    shards.pop_back();
    merge.merge = shards;
    EXPECT_EQ(ops::RunSimulate(merge, app::MakeBotBoard), 2);
    fs::remove(dir.path() / "shard2/balances.csv");
    ASSERT_EQ(mkfifo((dir.path() / "shard2/balances.csv").c_str(), 0600), 0);
    EXPECT_EQ(ops::RunSimulate(merge, app::MakeBotBoard), 2);
    nlohmann::json run = nlohmann::json::parse(Text(dir.path() / "shard1/run.json"));
    run["shards"] = 9000000000000000000;
    std::ofstream(dir.path() / "shard1/run.json") << run.dump();
    EXPECT_EQ(ops::RunSimulate(merge, app::MakeBotBoard), 2);
}

// Shards merge only when they were played with the same settings on the same tables, assets and
// binary; a configuration file of the same name but another content is another run. The refusal
// names what differs.
TEST_F(Simulate, ShardsOfDifferentRunsAreRefusedNamingTheDifference) {
    nlohmann::json gold = ShippedConfig();
    gold["goldCombineConfig"][0]["coefficient"] = 1.5;
    for (const char* folder : {"a", "b"}) fs::create_directories(dir.path() / folder);
    std::ofstream(dir.path() / "a/gold.json") << ShippedConfig().dump();
    std::ofstream(dir.path() / "b/gold.json") << gold.dump();
    auto Shard = [&](const std::string& name, int k) {
        auto o = Options(dir.path() / name, 2, 5);
        o.shard = std::to_string(k) + "/2";
        o.config = (dir.path() / "a/gold.json").string();
        o.build = "1.0 (commit abc)";
        return o;
    };
    auto first = Shard("first", 1);
    ASSERT_EQ(ops::RunSimulate(first, app::MakeBotBoard), 0);
    auto config = Shard("config", 2), seed = Shard("seed", 2), videos = Shard("videos", 2), build = Shard("build", 2);
    config.config = (dir.path() / "b/gold.json").string();
    seed.seed = 8;
    videos.videos = "always";
    build.build = "1.1 (commit def)";
    const std::pair<ops::SimulateOptions, std::string> cases[] = {
        {Shard("same", 2), ""}, {config, "config_sha256"}, {seed, "seed"}, {videos, "videos"}, {build, "build"}};
    for (const auto& [second, named] : cases) {
        ASSERT_EQ(ops::RunSimulate(second, app::MakeBotBoard), 0) << second.out;
        ops::SimulateOptions merge;
        merge.merge = {(dir.path() / "merged").string(), first.out, second.out};
        testing::internal::CaptureStderr();
        const int code = ops::RunSimulate(merge, app::MakeBotBoard);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, named.empty() ? 0 : 2) << second.out << "\n" << err;
        if (named.empty()) EXPECT_EQ(err, "");
        else EXPECT_NE(err.find(": " + named + " "), std::string::npos) << err;
    }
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

// A wheel of gold segments only, each paying `gold`; the gold limit so far off that no balance
// reaches another bracket, so the players play the same game whatever the wheel pays.
fs::path WheelPaying(const fs::path& dir, int gold) {
    nlohmann::json config = ShippedConfig();
    config["miscelConfig"]["gold_limit"] = 2000000000;
    for (auto& kind : config["spinItemConfig"]["type"]) kind = "gold";
    for (auto& amount : config["spinGoldHeadConfig"]) amount = gold;
    const fs::path file = dir / ("wheel" + std::to_string(gold) + ".json");
    std::ofstream(file) << config.dump();
    return file;
}

TEST_F(Simulate, TheWheelSpinsAndPaysItsPrize) {
    auto Run = [&](const std::string& name, int gold, const std::string& videos) {
        auto o = Options(dir.path() / name, 6, 150);
        o.config = WheelPaying(dir.path(), gold).string();
        o.videos = videos;
        EXPECT_EQ(ops::RunSimulate(o, app::MakeBotBoard), 0) << name;
        return Rows(dir.path() / name);
    };
    const auto small = Run("small", 1000, "never"), large = Run("large", 5000, "never"), always = Run("always", 1000, "always");
    ASSERT_EQ(small.size(), large.size());
    int64_t spins = 0;
    for (std::size_t i = 0; i < small.size(); ++i) {
        const int64_t played = small[i].values[ops::Spins];
        spins += played;
        EXPECT_EQ(large[i].values[ops::Spins], played) << i;
        EXPECT_EQ(large[i].values[ops::Gold] - small[i].values[ops::Gold], 4000 * played) << i;
        EXPECT_EQ(always[i].values[ops::TakenSpin], always[i].values[ops::Spins]) << i;
    }
    EXPECT_GT(spins, 0);
}

// The figures docs/operator-tools.md gives for its worked example are the ones the tool prints.
TEST_F(Simulate, TheOperatorGuidesExampleShowsWhatTheToolPrints) {
    // Lines break anywhere in the page's paragraph.
    const std::string page = std::regex_replace(Text(testing_support::SourceDir() / "docs/operator-tools.md"), std::regex("\\s+"), " ");
    const std::regex example(
        "With (\\d+) players of (\\d+) shots \\(seed (\\d+)\\) this change moves the gold of the median player from (\\d+) "
        "to (\\d+) coins and of the 90th percentile from (\\d+) to (\\d+), while the diamonds \\(p50 (\\d+)\\) and the "
        "awards per 100 shots \\(new block ([\\d.]+), diamonds ([\\d.]+), gold ([\\d.]+), skin ([\\d.]+), spin ([\\d.]+)\\)");
    std::smatch figures;
    ASSERT_TRUE(std::regex_search(page, figures, example));
    auto Number = [&](int i) { return std::stod(figures[i].str()); };
    nlohmann::json gold = ShippedConfig();
    gold["goldCombineConfig"][0]["coefficient"] = 1.5;
    std::ofstream(dir.path() / "gold.json") << gold.dump();
    auto Summary = [&](const std::string& name, const std::string& config) {
        auto o = Options(dir.path() / name, static_cast<int64_t>(Number(1)), static_cast<int64_t>(Number(2)));
        o.seed = static_cast<uint64_t>(Number(3));
        o.videos = "half";
        o.jobs = 4;
        o.config = config;
        EXPECT_EQ(ops::RunSimulate(o, app::MakeBotBoard), 0) << name;
        return nlohmann::json::parse(Text(dir.path() / name / "summary.json"));
    };
    const nlohmann::json before = Summary("before", ""), after = Summary("after", (dir.path() / "gold.json").string());
    EXPECT_EQ(before["columns"]["gold"]["p50"], Number(4));
    EXPECT_EQ(after["columns"]["gold"]["p50"], Number(5));
    EXPECT_EQ(before["columns"]["gold"]["p90"], Number(6));
    EXPECT_EQ(after["columns"]["gold"]["p90"], Number(7));
    // The diamonds and the awards stay as they were.
    for (const auto* run : {&before, &after}) {
        EXPECT_EQ((*run)["columns"]["diamonds"]["p50"], Number(8));
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ((*run)["awards_per_100_shots"]["offered"][ops::kAwardKinds[k]], Number(9 + k)) << ops::kAwardKinds[k];
    }
}

TEST_F(Simulate, BadInputIsRefusedBeforeAnythingPlays) {
    std::ofstream(dir.path() / "file") << "x";
    nlohmann::json broken = ShippedConfig();
    broken["goldConfig"][0]["weights"][0] = -1;
    std::ofstream(dir.path() / "broken.json") << broken.dump();
    auto none = Options(dir.path() / "a", 0);
    auto noShots = Options(dir.path() / "b", 2, -5);
    auto unwritable = Options(dir.path() / "file" / "out");
    auto config = Options(dir.path() / "c");
    config.config = (dir.path() / "broken.json").string();
    auto shard = Options(dir.path() / "d");
    shard.shard = "4/3";
    for (const auto* o : {&none, &noShots, &unwritable, &config, &shard}) {
        EXPECT_EQ(ops::RunSimulate(*o, app::MakeBotBoard), 2) << o->out;
        EXPECT_FALSE(fs::exists(fs::path(o->out) / "players.csv")) << o->out;
    }
}

TEST_F(Simulate, TheCommandRefusesCountsItCannotPlayWithOneLine) {
    const std::string out = " --out " + (dir.path() / "x").string();
    // The second slice of these players starts at 2 × P / 2, beyond 64 bits; a seed is neither
    // wrapped nor clamped into 64 bits.
    for (const std::string counts : {"--players many --shots 5", "--players 9000000000000000000 --shots 1 --shard 2/2",
                                     "--players 1 --shots 1 --seed -1", "--players 1 --shots 1 --seed 12345678901234567890123",
                                     "--players 1 --shots 1 --seed 18446744073709551616", "--players 1 --shots 1 --seed 7x"}) {
        const ops_test::Outcome run = ops_test::RunOps("simulate " + counts + out, dir.path());
        EXPECT_EQ(run.exitCode, 2) << counts << "\n" << run.err;
        EXPECT_EQ(run.errLines(), 1) << counts << "\n" << run.err;
        EXPECT_TRUE(run.err.starts_with("mergeup:")) << counts << "\n" << run.err;
        EXPECT_FALSE(fs::exists(dir.path() / "x/players.csv")) << counts;
    }
}

// A file size limit fails every write past it, as a full disk does: the jobs' rows and the bots'
// stores alike. However many jobs meet it, the run says so once.
TEST_F(Simulate, AFullDiskEndsTheRunWithOneLine) {
    const ops_test::Outcome run =
        ops_test::RunOps("simulate --players 8 --shots 40 --jobs 4 --quiet --out " + (dir.path() / "full").string(),
                         dir.path(), "trap '' XFSZ; ulimit -f 16; ");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.errLines(), 1) << run.err;
    EXPECT_TRUE(run.err.starts_with("mergeup: simulate: ")) << run.err;
    EXPECT_FALSE(fs::exists(dir.path() / "full/players.csv"));
}

// The jobs play for their parent only: a parent stopped or killed leaves none of them playing on.
TEST_F(Simulate, TheJobsEndWithTheirParent) {
    for (const int signal : {SIGTERM, SIGKILL}) {
        const pid_t parent = StartSimulate(dir.path() / "long");
        std::vector<pid_t> jobs;
        for (int wait = 0; wait < 300 && jobs.size() < 2; ++wait) {
            usleep(100000);
            jobs = ChildrenOf(parent);
        }
        kill(parent, signal);
        waitpid(parent, nullptr, 0);
        EXPECT_EQ(jobs.size(), 2u) << signal;
        auto playing = [&] { return std::count_if(jobs.begin(), jobs.end(), [](pid_t job) { return !Ended(job); }); };
        for (int wait = 0; wait < 100 && playing() > 0; ++wait) usleep(100000);
        EXPECT_EQ(playing(), 0) << signal;
        for (pid_t job : jobs)
            if (!Ended(job)) kill(job, SIGKILL);
    }
}

}  // namespace
