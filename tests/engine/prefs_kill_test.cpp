// A process killed at any moment must leave the store as of one whole Save: never a mix of two,
// and never older than the last commit it saw finish.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Prefs.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;

namespace {

constexpr int kKeys = 20;

std::string KeyName(int key) { return "key" + std::to_string(key); }

std::string ValueFor(int key, int generation) {
    std::string value = KeyName(key) + " generation " + std::to_string(generation) + " ";
    value.resize(1024, static_cast<char>('a' + generation % 26));
    return value;
}

// The child: saves generation after generation and reports each finished commit on `report`.
[[noreturn]] void SaveGenerations(const fs::path& file, int report) {
    try {
        PlayerPrefs prefs(file);
        for (int32_t generation = prefs.GetInt("generation") + 1;; ++generation) {
            for (int key = 0; key < kKeys; ++key) prefs.SetString(KeyName(key), ValueFor(key, generation));
            prefs.SetInt("generation", generation);
            prefs.Save();
            prefs.WaitForCommit();
            if (write(report, &generation, sizeof generation) != sizeof generation) _exit(1);
        }
    } catch (...) {
        _exit(2);
    }
}

// The last generation the child reported before it died (0 when none).
int32_t LastReported(int pipe) {
    int32_t last = 0, generation = 0;
    while (read(pipe, &generation, sizeof generation) == sizeof generation) last = generation;
    return last;
}

// Opens the store and checks every key holds the same generation; returns that generation.
int32_t CheckWhole(const fs::path& file) {
    PlayerPrefs prefs(file);
    const int32_t generation = prefs.GetInt("generation");
    for (int key = 0; key < kKeys; ++key) {
        if (generation == 0) {
            EXPECT_FALSE(prefs.HasKey(KeyName(key)));
        } else {
            EXPECT_TRUE(prefs.GetString(KeyName(key)) == ValueFor(key, generation))
                << KeyName(key) << " is not of generation " << generation;
        }
    }
    return generation;
}

class PrefsKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(folder_);
        engine::log::SetSink([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error) errors_.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::log::SetSink({});
        fs::remove_all(folder_);
    }

    const fs::path folder_ = fs::temp_directory_path() / ("mergeup-prefs-kill-" + std::to_string(getpid()));
    const fs::path file_ = folder_ / "prefs.db";
    std::vector<std::string> errors_;
};

TEST_F(PrefsKillTest, AKilledProcessLeavesTheLastWholeSave) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 30000);
    int32_t committed = 0;
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        // fork() copies only the calling thread, so no store (and no writer thread) is open here.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            SaveGenerations(file_, report[1]);
        }
        close(report[1]);
        usleep(static_cast<useconds_t>(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with status " << WEXITSTATUS(status);
        committed = std::max(committed, LastReported(report[0]));
        close(report[0]);

        EXPECT_GE(CheckWhole(file_), committed);
    }
    EXPECT_TRUE(errors_.empty()) << errors_.front();
    EXPECT_GT(committed, 0) << "no commit finished before a kill: the test proved nothing";
}

}  // namespace
