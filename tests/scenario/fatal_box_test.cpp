// A window run's fatal error is also shown in a message box, since a player who started the game
// from a launcher never sees standard error; headless runs and tools never ask for one. The command
// runs in this process with the box replaced by a recorder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/Command.h"
#include "app/Fatal.h"
#include "sdk/bridge/HostSettings.h"
#include "support/TestApp.h"

namespace {

using testing_support::TempDir;

class FatalBox : public ::testing::Test {
protected:
    FatalBox() { app::SetFatalBox([this](const std::string& line) { boxes.push_back(line); }); }
    ~FatalBox() override {
        app::SetFatalBox({});
        Quarn::InstallHostSettings({});
    }

    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), "mergeup");
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        return app::Main(static_cast<int>(argv.size()), argv.data(), {"test", "test"});
    }

    TempDir dir{"fatal-box"};
    std::vector<std::string> boxes;
};

TEST_F(FatalBox, AWindowRunThatCannotStartShowsItsLineInABoxAndAHeadlessOneNever) {
    const std::string data = dir.path().string(), missing = (dir.path() / "missing").string();
    const std::string player = (testing_support::SourceDir() / "assets/host-settings/player.json").string();
    std::ofstream(dir.path() / "host.json") << "{\"country\": ";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string mentions;
    };
    const Case cases[] = {
        // Assets missing: the player's host settings among them are the first file the run reads.
        {{"--data-dir", data, "--assets", missing}, 2, "missing"},
        {{"--data-dir", data, "--assets", missing, "--host-settings", player}, 1, "assets folder not found"},
        {{"--data-dir", data, "--host-settings", (dir.path() / "host.json").string()}, 2, "host.json"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        EXPECT_EQ(Run(c.args), c.exitCode);
        ASSERT_EQ(boxes.size(), 1u) << c.mentions;
        EXPECT_NE(boxes[0].find(c.mentions), std::string::npos) << boxes[0];

        std::vector<std::string> headless = c.args;
        headless.insert(headless.end(), {"--headless", "--frames", "1"});
        boxes.clear();
        EXPECT_EQ(Run(headless), c.exitCode);
        EXPECT_TRUE(boxes.empty()) << boxes.front();
    }
}

// The data folder another copy holds: the player who double-clicked twice is told in a box.
TEST_F(FatalBox, ADataFolderInUseIsToldInABox) {
    const std::string data = dir.path().string();
    ASSERT_EQ(Run({"--headless", "--frames", "1", "--data-dir", data}), 0);
    const int held = open((dir.path() / "prefs.db.lock").c_str(), O_RDWR);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(Run({"--data-dir", data}), 1);
    close(held);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("in use"), std::string::npos) << boxes[0];
}

// No display: the box cannot be shown either, but it is asked for; the engine's box then fails
// quietly and the line on standard error is all there is.
TEST_F(FatalBox, AWindowRunWithNoDisplayAsksForTheBox) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(Run({"--data-dir", dir.path().string(), "--frames", "1"}), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("no display"), std::string::npos) << boxes[0];
}

// The tools and the command line's own mistakes are told where they were typed.
TEST_F(FatalBox, ToolsAndCommandLineMistakesNeverShowABox) {
    EXPECT_NE(Run({"--no-such-option"}), 0);
    EXPECT_NE(Run({"--now", "100", "--frames", "1"}), 0);
    EXPECT_NE(Run({"check-config", (dir.path() / "none.json").string()}), 0);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

}  // namespace
