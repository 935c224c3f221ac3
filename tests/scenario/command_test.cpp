#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "support/TestApp.h"

namespace {

using testing_support::TempDir;

struct Result {
    int exitCode;
    std::string output;
};

// Runs the real `mergeup` binary; stderr is folded into the output.
Result RunMergeup(const std::string& args) {
    std::string cmd = std::string(MERGEUP_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    while (std::size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

// What a player who starts the game from a terminal sees there: nothing.
TEST(Command, ANormalRunPrintsNothingOnStandardError) {
    TempDir dir("quiet");
    const std::string cmd = std::string(MERGEUP_BINARY) + " --headless --frames 30 --data-dir " + dir.path().string() +
                            " --host-settings " + MERGEUP_SOURCE_DIR + "/assets/host-settings/player.json 2>&1 >/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string err;
    std::array<char, 4096> buf{};
    while (std::size_t n = fread(buf.data(), 1, buf.size(), pipe)) err.append(buf.data(), n);
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(err, "");
}

TEST(Command, BadInputEndsWithOneLineNamingTheProblem) {
    TempDir dir("command");
    std::ofstream(dir.path() / "file") << "x";
    std::ofstream(dir.path() / "bad.json") << "[{\"wait\": 1}, {\"jump\": true}]";
    std::ofstream(dir.path() / "broken.json") << "[{\"wait\": ";
    std::ofstream(dir.path() / "host.json") << "{\"country\": ";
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
    };
    for (const auto& c : cases) {
        Result r = RunMergeup(c.args);
        EXPECT_NE(r.exitCode, 0) << c.args;
        EXPECT_EQ(Lines(r.output), 1) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.mentions), std::string::npos) << c.args << "\n" << r.output;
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
    std::ofstream(dir.path() / "play.json")
        << "[{\"wait\": 0.5}, {\"tap\": [540, 960]}, {\"press\": [100, 100]}, {\"move\": [200, 200]},"
           " {\"release\": [200, 200]}, {\"key\": \"Space\"}, {\"screenshot\": \"" << mid.string() << "\"},"
           " {\"quit\": true}, {\"wait\": 100}]";
    Result script = RunMergeup("--headless --script " + (dir.path() / "play.json").string() + data);
    EXPECT_EQ(script.exitCode, 0) << script.output;
    EXPECT_TRUE(std::filesystem::exists(mid));
}

TEST(Command, HelpListsTheOptions) {
    Result r = RunMergeup("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option : {"--headless", "--frames", "--script", "--screenshot", "--data-dir", "--assets", "--seed",
                               "--now", "--log", "--host-settings"})
        EXPECT_NE(r.output.find(option), std::string::npos) << option;
}

}  // namespace
