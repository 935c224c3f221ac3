// A run whose saves stop reaching the disk (a full disk) plays on, tells the player once, and ends
// with exit 1 and a line saying what was not kept, instead of a silent exit 0.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "flows.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;

// The returning player's minute of play, with files limited to `limit` bytes; the exit code.
int PlayWithFileLimit(const fs::path& data, rlim_t limit, const fs::path& output) {
    const std::string script = (testing_support::SourceDir() / "bench/play_one_minute.json").string();
    const std::string host = (testing_support::SourceDir() / "assets/host-settings/player.json").string();
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 2);
        close(out);
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails, as on a full disk, instead of killing
        const rlimit tight{limit, limit};
        setrlimit(RLIMIT_FSIZE, &tight);
        execl(MERGEUP_BINARY, "mergeup", "--headless", "--script", script.c_str(), "--data-dir", data.c_str(),
              "--host-settings", host.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Fills the store's log with committed pages that no checkpoint takes in, so the file the next
// commit appends to is already at `bytes` or more.
std::uintmax_t FillLog(const fs::path& file, std::uintmax_t bytes) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
    const fs::path log = file.string() + "-wal";
    for (int i = 0; !fs::exists(log) || fs::file_size(log) < bytes; ++i) {
        const std::string insert = "INSERT INTO prefs VALUES('padding" + std::to_string(i) + "', '" + std::string(3000, 'p') + "')";
        sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr);
    }
    int keep = 1;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
    return fs::file_size(log);
}

TEST(SaveFailure, AFullDiskIsToldOnceAndEndsTheRunWithWhatWasNotKept) {
    testing_support::TempDir data("full-disk");
    const fs::path store = data.path() / "prefs.db";
    flow_test::WriteStore(store, flow_test::ReturningPlayer());
    // Past the log's 32 KiB index, with less room left than one more page: every commit fails.
    const std::uintmax_t log = FillLog(store, 33 * 1024);
    const fs::path output = data.path() / "stderr.txt";
    EXPECT_EQ(PlayWithFileLimit(data.path(), static_cast<rlim_t>(log + 2048), output), 1);
    std::ifstream in(output);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    auto count = [&](const std::string& what) {
        int n = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("mergeup: cannot save the game to "), 1) << text;
    EXPECT_EQ(count("mergeup: the game could not be saved to "), 1) << text;
    EXPECT_EQ(count("changed values were not kept"), 1) << text;
}

}  // namespace
