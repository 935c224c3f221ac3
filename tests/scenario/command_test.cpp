#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "flow_fixture.h"
#include "presenter/util/Base64.h"
#include "redeem/RedeemData.h"
#include "reward/ledger/RewardData.h"
#include "support/TestApp.h"

namespace {

using testing_support::TempDir;

// The exit code is -1 when the shell that popen starts did not exit normally, for example when a
// signal ended it.
struct Result {
    int exitCode;
    std::string output;
};

// Runs the real `mergeup` binary (after `prefix`, a command that sets its environment); stderr is
// folded into the output.
Result RunMergeup(const std::string& args, const std::string& prefix = "") {
    std::string cmd = prefix + std::string(MERGEUP_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    while (std::size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Counts newline characters, so a message without a final newline counts as zero lines, and a
// result of 1 also proves that the line was ended.
int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

// A returning tester's session: diamonds booked from the test panel, a cash-out to a typed account,
// then a shot by the keys and one by a drag.
const std::string kSession = std::string(MERGEUP_SOURCE_DIR) + "/tests/scenario/data/cash_out_session.json";
const std::string kTesterHost =
    " --host-settings " + std::string(MERGEUP_SOURCE_DIR) + "/tests/debug_panel/data/panel_host.json";

template <class Record>
Record Stored(const flow_test::Rows& rows) {
    const auto found = rows.find("__Option_" + std::string(Record::QualifiedName));
    if (found == rows.end()) return {};
    return nlohmann::json::parse(Master::Base64::Decode(found->second).value_or("{}")).get<Record>();
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a player who starts the game from a terminal sees there: nothing.
TEST(Command, ANormalRunPrintsNothingOnStandardError) {
    TempDir dir("quiet");
    // The order of the redirections matters: `2>&1` first points standard error at the pipe, then
    // standard output alone goes to /dev/null. The other way round both would be discarded and the
    // test could not fail on a message.
    const std::string cmd = std::string(MERGEUP_BINARY) + " --headless --frames 30 --data-dir " + dir.path().string() +
                            " --host-settings " + MERGEUP_SOURCE_DIR + "/assets/host-settings/player.json 2>&1 >/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string err;
    std::array<char, 4096> buf{};
    while (std::size_t n = fread(buf.data(), 1, buf.size(), pipe)) err.append(buf.data(), n);
    // This is the raw wait status; 0 means a normal exit with code 0.
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(err, "");
}

// Without settings named, the game is the player's: no debug lines, no test answers.
TEST(Command, APlainRunIsThePlayersGame) {
    TempDir dir("plain");
    const Result run = RunMergeup("--headless --frames 10 --data-dir " + dir.path().string());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "");
}

// A window run on a machine with no display has nowhere to show the game: it says so and stops,
// instead of playing on unseen.
TEST(Command, AWindowRunWithoutADisplayEndsWithOneLine) {
    TempDir dir("no-display");
    const Result run = RunMergeup("--frames 5 --data-dir " + dir.path().string() +
                                  " --host-settings " + MERGEUP_SOURCE_DIR + "/assets/host-settings/player.json",
                                  "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("mergeup: no display to open a window on"), std::string::npos) << run.output;
}

TEST(Command, BadInputEndsWithOneLineNamingTheProblem) {
    TempDir dir("command");
    std::ofstream(dir.path() / "file") << "x";
    std::ofstream(dir.path() / "bad.json") << "[{\"wait\": 1}, {\"jump\": true}]";
    std::ofstream(dir.path() / "broken.json") << "[{\"wait\": ";
    std::ofstream(dir.path() / "host.json") << "{\"country\": ";
    std::ofstream(dir.path() / "long.json") << "[{\"wait\": 1e9}]";
    std::ofstream(dir.path() / "key.json") << "[{\"key\": \"Spcae\"}]";
    std::ofstream(dir.path() / "far.json") << "[{\"wait\": 1}, {\"tap\": [1e39, 1100]}]";
    std::ofstream(dir.path() / "late_seed.json") << "[{\"wait\": 1}, {\"seed\": 3}]";
    std::ofstream(dir.path() / "text.json") << "[{\"text\": 1234}]";
    std::string data = " --data-dir " + dir.path().string();
    struct Case { std::string args; std::string mentions; };
    const Case cases[] = {
        {"--no-such-option", "--no-such-option"},
        {"--headless --frames 1 --assets " + (dir.path() / "missing").string() + data, "missing"},
        {"--headless --frames 1 --data-dir " + (dir.path() / "file/sub").string(), "file/sub"},
        {"--headless --script " + (dir.path() / "bad.json").string() + data, "step 2"},
        {"--headless --script " + (dir.path() / "broken.json").string() + data, "broken.json"},
        {"--headless --script " + (dir.path() / "none.json").string() + data, "none.json"},
        {"--headless --frames -3" + data, "--frames"},
        {"--now 100 --frames 1" + data, "--now"},
        {"--headless --frames 1 --host-settings " + (dir.path() / "host.json").string() + data, "host.json"},
        {"--headless --script " + (dir.path() / "long.json").string() + data, "wait"},
        {"--headless --script " + (dir.path() / "key.json").string() + data, "Spcae"},
        {"--headless --script " + (dir.path() / "far.json").string() + data, "step 2: expected a point"},
        {"--headless --frames -1" + data, "--frames"},
        {"--headless --frames 1 --now 9223372036854775807" + data, "--now"},
        {"--headless --script " + (dir.path() / "late_seed.json").string() + data, "step 2: seed must come before"},
        {"--headless --script " + (dir.path() / "text.json").string() + data, "step 1: text needs"},
    };
    for (const auto& c : cases) {
        Result r = RunMergeup(c.args);
        EXPECT_NE(r.exitCode, 0) << c.args;
        EXPECT_EQ(Lines(r.output), 1) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.mentions), std::string::npos) << c.args << "\n" << r.output;
        EXPECT_LT(r.output.size(), 300u) << c.args << "\n" << r.output;
    }
}

// Nesting far deeper than any real file is refused at parse time, not when a message formats it.
TEST(Command, DeeplyNestedInputEndsWithCodeTwo) {
    TempDir dir("command-deep");
    // The brackets balance, so the text is well-formed JSON and its depth of 100000 is the only
    // ground for refusing it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::ofstream(dir.path() / "deep.json") << deep;
    std::ofstream(dir.path() / "host.json") << "{\"country\": " << deep << "}";
    const std::string data = " --data-dir " + dir.path().string();
    // Three ways in for JSON: the script file, the host settings and the board command's standard
    // input.
    const std::string cases[] = {
        "--headless --script " + (dir.path() / "deep.json").string() + data,
        "--headless --frames 1 --host-settings " + (dir.path() / "host.json").string() + data,
        "board < " + (dir.path() / "deep.json").string(),
    };
    for (const auto& args : cases) {
        Result r = RunMergeup(args);
        // The exact code matters here: a crash from an exhausted stack would also be nonzero, but
        // not 2.
        EXPECT_EQ(r.exitCode, 2) << args << "\n" << r.output;
        EXPECT_EQ(Lines(r.output), 1) << args << "\n" << r.output;
        // rfind with position 0 can only match at the start, so this is a prefix test.
        EXPECT_EQ(r.output.rfind("mergeup: ", 0), 0u) << args << "\n" << r.output;
    }
}

// A data folder another copy holds, or a store that takes no write, stops the start at once.
TEST(Command, AnUnusableStoreEndsWithCodeOne) {
    TempDir dir("command-store");
    const std::string run = "--headless --frames 1 --data-dir " + dir.path().string();
    // This run has to succeed first: it creates `prefs.db` and its lock file, which the steps
    // below open without creating them.
    ASSERT_EQ(RunMergeup(run).exitCode, 0);
    {
        const int held = open((dir.path() / "prefs.db.lock").c_str(), O_RDWR);
        // The test plays the other copy by holding the lock itself. LOCK_NB makes the call fail at
        // once instead of waiting if something else has it.
        ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
        const Result r = RunMergeup(run);
        // Closing releases the lock. It must come after the run above, which needs to find it
        // held, and before the next one, which has to get past it to reach the damaged database.
        close(held);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(Lines(r.output), 1) << r.output;
        EXPECT_NE(r.output.find("in use"), std::string::npos) << r.output;
    }
    {
        // Opening for both reading and writing keeps the existing contents, so only the byte at
        // offset 18 changes. The end of the scope closes the file and flushes the byte before the
        // next run reads it.
        std::fstream db(dir.path() / "prefs.db", std::ios::in | std::ios::out | std::ios::binary);
        db.seekp(18);
        db.put('\x03');  // a file format the library only reads
    }
    const Result r = RunMergeup(run);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(Lines(r.output), 1) << r.output;
    EXPECT_NE(r.output.find("prefs.db"), std::string::npos) << r.output;

    // A link to nowhere cannot be opened; nothing is moved, so nothing is said to be.
    TempDir linked("command-store-link");
    // The target's folder does not exist either, so opening through the link cannot create the
    // file.
    std::filesystem::create_symlink(linked.path() / "nowhere/prefs.db", linked.path() / "prefs.db");
    const Result dangling = RunMergeup("--headless --frames 1 --data-dir " + linked.path().string());
    EXPECT_EQ(dangling.exitCode, 1);
    EXPECT_EQ(Lines(dangling.output), 1) << dangling.output;
    EXPECT_EQ(dangling.output.find("moved"), std::string::npos) << dangling.output;
    // is_symlink looks at the link itself; exists would follow it and be false even with the link
    // still in place.
    EXPECT_TRUE(std::filesystem::is_symlink(linked.path() / "prefs.db"));
}

// A copy of the assets in `dir` whose index lists one bundle for `package`, a bundle that does not open.
std::filesystem::path AssetsWithBrokenBundle(const std::filesystem::path& dir, const std::string& package) {
    const auto assets = dir / "assets";
    std::filesystem::copy(MERGEUP_SOURCE_DIR "/assets", assets, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(assets / "StreamingAssets");
    const std::string bundle = package + "_fui_bundle";
    std::ofstream(assets / "StreamingAssets" / bundle) << "\x13\x07 random bytes, no archive";
    std::ofstream(assets / "AssetBuildResult.json") << "{\"allAssetBundleNames\": [\"" << bundle << "\"]}";
    return assets;
}

// A new player's first ten seconds, the loading screen and the board screen with what they open.
Result PlayTenSeconds(const std::filesystem::path& dir, const std::filesystem::path& assets) {
    return RunMergeup("--headless --frames 600 --data-dir " + (dir / "data").string() + " --assets " + assets.string() +
                      " --host-settings " + MERGEUP_SOURCE_DIR + "/assets/host-settings/player.json");
}

// The packages docs/asset-bundles.md says the run cannot start without: the first cell of each row
// of its table whose second cell begins "at start".
std::set<std::string> PackagesTheDocsNeedAtStart() {
    std::ifstream docs(MERGEUP_SOURCE_DIR "/docs/asset-bundles.md");
    std::set<std::string> packages;
    for (std::string line; std::getline(docs, line);) {
        const auto cell = line.find(" | ", 1);
        if (!line.starts_with("| `") || cell == std::string::npos || line.compare(cell + 3, 8, "at start") != 0) continue;
        for (auto open = line.find('`'); open < cell;) {
            const auto close = line.find('`', open + 1);
            packages.insert(line.substr(open + 1, close - open - 1));
            open = line.find('`', close + 1);
        }
    }
    return packages;
}

// Without its loading screen or its board screen there is no game to play: a bundle of their
// packages that does not open stops the run, where a dialog's only keeps that dialog closed.
TEST(Command, AScreenPackageThatDoesNotOpenEndsWithCodeOne) {
    struct Case {
        const char* package;
        const char* screen;
    };
    for (const Case& c : {Case{"LoadingPanel", "the loading screen"}, Case{"Game", "the board screen"},
                          Case{"MainView", "the board screen"}}) {
        TempDir dir("command-screen");
        const auto assets = AssetsWithBrokenBundle(dir.path(), c.package);
        const std::string bundle = std::string(c.package) + "_fui_bundle";
        const Result r = PlayTenSeconds(dir.path(), assets);
        EXPECT_EQ(r.exitCode, 1) << c.package;
        EXPECT_EQ(Lines(r.output), 1) << r.output;
        EXPECT_EQ(r.output.rfind(std::string("mergeup: ") + c.screen + " cannot start: ", 0), 0u) << r.output;
        EXPECT_NE(r.output.find(bundle), std::string::npos) << r.output;
        if (std::string(c.screen) != "the board screen") continue;
        // The board command plays on the same screen, so it cannot play either.
        std::ofstream(dir.path() / "scenario.json")
            << R"({"board": [[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0],[0,0,0,0,0]],)"
               R"( "waiting": 2, "gamepower": 0, "shots": [{"column": 0}]})";
        const Result board = RunMergeup("board --assets " + assets.string() + " < " + (dir.path() / "scenario.json").string());
        EXPECT_EQ(board.exitCode, 1) << c.package;
        EXPECT_EQ(board.output.rfind("mergeup: board: the board screen cannot start: ", 0), 0u) << board.output;
    }
}

// The docs and the game agree on the packages a start cannot do without: each one the docs name stops
// the run, and the first seconds go on without any other.
TEST(Command, TheRunStopsAtStartWithoutExactlyThePackagesTheDocsName) {
    const std::set<std::string> needed = PackagesTheDocsNeedAtStart();
    const std::filesystem::path packages = MERGEUP_SOURCE_DIR "/assets/fairygui";
    for (const std::string& package : needed) EXPECT_TRUE(std::filesystem::is_directory(packages / package)) << package;
    for (const auto& entry : std::filesystem::directory_iterator(packages)) {
        const std::string package = entry.path().filename().string();
        TempDir dir("command-package");
        const Result r = PlayTenSeconds(dir.path(), AssetsWithBrokenBundle(dir.path(), package));
        if (needed.contains(package)) {
            EXPECT_EQ(r.exitCode, 1) << package << "\n" << r.output;
            EXPECT_NE(r.output.find(" cannot start: AssetBundle failed to open "), std::string::npos)
                << package << "\n" << r.output;
        } else {
            EXPECT_EQ(r.exitCode, 0) << package << "\n" << r.output;
        }
    }
}

TEST(Command, HeadlessFramesAndAScriptedRunWriteScreenshots) {
    TempDir dir("command");
    std::string data = " --data-dir " + dir.path().string();
    auto shot = dir.path() / "end.png";
    Result frames = RunMergeup("--headless --frames 600 --screenshot " + shot.string() + data);
    EXPECT_EQ(frames.exitCode, 0) << frames.output;
    EXPECT_TRUE(std::filesystem::exists(shot));

    auto mid = dir.path() / "mid.png";
    // The screenshot step stands after the touch and key steps and before the quit, so the file
    // checked below appears only if the script got that far.
    std::ofstream(dir.path() / "play.json")
        << "[{\"wait\": 0.5}, {\"tap\": [540, 960]}, {\"press\": [100, 100]}, {\"move\": [200, 200]},"
           " {\"release\": [200, 200]}, {\"key\": \"Space\"}, {\"screenshot\": \"" << mid.string() << "\"},"
           " {\"quit\": true}, {\"wait\": 100}]";
    Result script = RunMergeup("--headless --script " + (dir.path() / "play.json").string() + data);
    EXPECT_EQ(script.exitCode, 0) << script.output;
    EXPECT_TRUE(std::filesystem::exists(mid));
}

// A screenshot that cannot be written is a failure of the run, told in the command's own line.
TEST(Command, AnUnwritableScreenshotEndsWithOneMergeupLine) {
    TempDir dir("command-shot");
    const std::string quiet = " --data-dir " + dir.path().string() + " --host-settings " + MERGEUP_SOURCE_DIR +
                              "/assets/host-settings/player.json";
    const std::string nowhere = (dir.path() / "missing/end.png").string();
    std::ofstream(dir.path() / "shot.json") << "[{\"screenshot\": \"" << nowhere << "\"}]";
    for (const std::string& args : {"--headless --frames 1 --screenshot " + nowhere,
                                    "--headless --frames 1 --record " + nowhere,
                                    "--headless --script " + (dir.path() / "shot.json").string()}) {
        SCOPED_TRACE(args);
        const Result r = RunMergeup(args + quiet);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.output, "mergeup: cannot write " + nowhere + "\n");
    }
}

// Typing reaches the focused field as a keyboard's text does, so a whole cash-out plays from a script.
TEST(Command, AScriptCashesOutToATypedAccount) {
    TempDir dir("cash-out");
    const Result run = RunMergeup("--headless --seed 1 --script " + kSession + kTesterHost + " --data-dir " + dir.path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const flow_test::Rows rows = flow_test::ReadStore(dir.path() / "prefs.db");
    const auto redeem = Stored<Redeem::RedeemData>(rows);
    ASSERT_EQ(redeem.cashOutRecords.size(), 1u);
    const Redeem::RedeemRecordData& order = redeem.cashOutRecords.begin()->second;
    EXPECT_EQ(order.centerText, "1234567");
    EXPECT_EQ(order.redeemId, 2);
    EXPECT_EQ(order.collectTarget, 50);
    // The 50 diamonds the panel booked went on the order.
    const auto ledger = Stored<Reward::RewardData>(rows);
    EXPECT_EQ(ledger.items.at(Reward::RewardItemType::Cash), 0);
}

// The window system's libraries (dbus, GL drivers) keep what they allocate for the process's life:
// a sanitizer build checks the game's own leaks in the headless replay, not in the window run.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kWindowLeaks = "ASAN_OPTIONS=detect_leaks=0 ";
#else
constexpr const char* kWindowLeaks = "";
#endif

// A player's session in a window, recorded, replays headless to the same screen and the same store.
TEST(Command, ARecordedWindowSessionReplaysHeadlessFrameForFrame) {
    if (std::system("command -v xvfb-run >/dev/null") != 0) GTEST_SKIP() << "no xvfb-run";
    TempDir dir("record");
    const auto record = dir.path() / "session.json";
    const Result window = RunMergeup("--script " + kSession + " --record " + record.string() + " --screenshot " +
                                         (dir.path() / "window.png").string() + kTesterHost + " --data-dir " +
                                         (dir.path() / "window").string(),
                                     std::string("xvfb-run -a -s '-screen 0 1280x1024x24' env SDL_AUDIODRIVER=dummy ") +
                                         kWindowLeaks);
    ASSERT_EQ(window.exitCode, 0) << window.output;
    const std::string script = FileText(record);
    for (const char* step : {"{\"seed\":", "{\"now\":", "{\"text\":\"1\"}", "{\"key\":\"Space\"}", "{\"move\":"})
        EXPECT_NE(script.find(step), std::string::npos) << step << "\n" << script;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3) << "only the run's own files";

    const Result replay = RunMergeup("--headless --script " + record.string() + " --screenshot " +
                                     (dir.path() / "replay.png").string() + kTesterHost + " --data-dir " +
                                     (dir.path() / "replay").string());
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_TRUE(FileText(dir.path() / "window.png") == FileText(dir.path() / "replay.png"));
    const flow_test::Rows played = flow_test::ReadStore(dir.path() / "window/prefs.db");
    EXPECT_EQ(Stored<Redeem::RedeemData>(played).cashOutRecords.size(), 1u);
    EXPECT_EQ(flow_test::ReadStore(dir.path() / "replay/prefs.db"), played);
}

TEST(Command, HelpListsTheOptions) {
    Result r = RunMergeup("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option : {"--headless", "--frames", "--script", "--screenshot", "--data-dir", "--assets", "--seed",
                               "--now", "--log", "--host-settings", "--record"})
        EXPECT_NE(r.output.find(option), std::string::npos) << option;
}

}  // namespace
