/*
 * Tests a key-value store kept in an SQLite file: values, deletions, order of commits, damaged
 * files, failing writes and exclusive use. Changes are visible in memory at once, Save hands them
 * on, and WaitForCommit or the destructor waits until they are on disk. The tests then look at the
 * file through a separate SQLite connection, or open the store again. A folder takes one open
 * store at a time, so inner blocks close the first before the next is opened. The fixture gives
 * each test its own folder and gathers error lines from the global log sink.
 */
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
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/Prefs.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;

namespace {

// A missing file reads as an empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole content, and the stream is closed on return, so the bytes are in place for
// whoever opens the file next. The folder has to exist.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Creates the database when it is missing, but not its folder. The ASSERT leaves only this helper,
// so the calling test carries on after a failed open.
void RawExec(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// What is on disk, bypassing the store: key -> value, with the value's SQLite type appended.
std::map<std::string, std::string> RawRows(const fs::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    // Opened read-only, so looking neither creates nor changes anything. When the file or the
    // table is missing, the statement stays null, stepping it returns an error, and the result is
    // an empty map.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value, typeof(value) FROM prefs", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        // Builds the string up to the first zero byte, so a value with one inside would be cut
        // here.
        auto text = [&](int column) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column))); };
        rows[text(0)] = text(1) + ":" + text(2);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

class PrefsTest : public ::testing::Test {
protected:
    // The store creates its folder itself when it opens; tests that place a file there first must
    // create it themselves.
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("mergeup-prefs-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so leftovers of an earlier run are cleared first.
        fs::remove_all(folder_);
        engine::log::SetSink([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error) errors_.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::log::SetSink({});
        fs::remove_all(folder_);
    }
    fs::path file() const { return folder_ / "prefs.db"; }

    fs::path folder_;
    std::vector<std::string> errors_;
};

TEST_F(PrefsTest, ValuesRoundTripThroughTheFile) {
    // The length given for "nul inside" keeps its zero byte, and 100000 characters do not fit in a
    // single database page.
    const std::vector<std::pair<std::string, std::string>> values = {
        {"empty", ""}, {"text", "hello"}, {"unicode", "\xE9\x87\x91\xE5\xB8\x81"},
        {"nul inside", std::string("a\0b", 3)}, {"big", std::string(100000, 'x')}};
    {
        PlayerPrefs prefs(file());
        for (const auto& [key, value] : values) prefs.SetString(key, value);
        // Written as a subtraction because 2147483648 is not an int literal, so putting a minus
        // before it would not give an int.
        prefs.SetInt("negative", -2147483647 - 1);
        prefs.SetInt("positive", 2147483647);
        prefs.Save();
    }
    // The block above has closed the first store, so these values come from the file.
    PlayerPrefs prefs(file());
    for (const auto& [key, value] : values) EXPECT_EQ(prefs.GetString(key, "fallback"), value) << key;
    EXPECT_EQ(prefs.GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(prefs.GetInt("positive"), 2147483647);
    EXPECT_FALSE(prefs.HasKey("missing"));
    EXPECT_EQ(prefs.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
    EXPECT_TRUE(prefs.HasKey("empty"));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefsTest, IntegersAreDecimalTextAndOnlyWholeIntegersParse) {
    PlayerPrefs prefs(file());
    prefs.SetInt("n", -123);
    prefs.Save();
    prefs.WaitForCommit();
    EXPECT_EQ(RawRows(file()).at("n"), "-123:text");

    // The fallback is 5, so 5 means the text was refused. Leading zeros pass; a blank, a plus
    // sign, trailing letters, a fraction or a value one past the int range do not.
    const std::vector<std::pair<std::string, int>> cases = {
        {"42", 42}, {"-7", -7}, {"0042", 42}, {"", 5}, {"abc", 5}, {"12abc", 5}, {" 12", 5},
        {"1.5", 5}, {"+3", 5}, {"2147483648", 5}, {"-2147483649", 5}};
    for (const auto& [text, expected] : cases) {
        // Nothing is saved in this loop: reads see a change as soon as it is set.
        prefs.SetString("n", text);
        EXPECT_EQ(prefs.GetInt("n", 5), expected) << '"' << text << '"';
    }
}

TEST_F(PrefsTest, DeletionsReachTheFile) {
    {
        PlayerPrefs prefs(file());
        for (const char* key : {"a", "b", "c"}) prefs.SetString(key, key);
        prefs.Save();
        // "a" was handed over by the first Save, so its removal has to travel as a change of its
        // own in the second.
        prefs.DeleteKey("a");
        prefs.DeleteKey("never set");
        EXPECT_FALSE(prefs.HasKey("a"));
        prefs.Save();
    }
    EXPECT_EQ(RawRows(file()), (std::map<std::string, std::string>{{"b", "b:text"}, {"c", "c:text"}}));
    {
        // DeleteAll drops what came before it in the same batch and keeps what came after.
        PlayerPrefs prefs(file());
        prefs.SetString("before", "x");
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("b"));
        EXPECT_FALSE(prefs.HasKey("before"));
        prefs.SetString("after", "y");
        prefs.Save();
    }
    EXPECT_EQ(RawRows(file()), (std::map<std::string, std::string>{{"after", "y:text"}}));
}

// Many Saves handed over without waiting, some of them DeleteAll, must land as a replay in order.
TEST_F(PrefsTest, QueuedSavesCommitInOrderAndTheDestructorWaitsForThem) {
    std::map<std::string, std::string> expected;
    {
        PlayerPrefs prefs(file());
        for (int i = 1; i <= 300; ++i) {
            // The map repeats each step on a plain container. The last DeleteAll comes at 280, and
            // the 20 steps after it touch 20 different keys, 4 of them to delete, so 16 rows
            // remain, starting with k5 = 281.
            if (i % 70 == 0) {
                prefs.DeleteAll();
                expected.clear();
            }
            const std::string key = "k" + std::to_string(i % 23);
            if (i % 5 == 0) {
                prefs.DeleteKey(key);
                expected.erase(key);
            } else {
                prefs.SetInt(key, i);
                expected[key] = std::to_string(i) + ":text";
            }
            // Saved in each round without waiting, so the destructor has to finish whatever is
            // still queued.
            prefs.Save();
        }
    }
    EXPECT_EQ(RawRows(file()), expected);
}

// A scratch store holds its saves until it is waited for or closed, then lands them as one replay in
// order; what was never saved is still dropped.
TEST_F(PrefsTest, AScratchStoreCommitsItsSavesWhenWaitedForOrClosed) {
    {
        // The second argument makes this a scratch store.
        PlayerPrefs prefs(file(), true);
        prefs.SetString("gone", "x");
        prefs.Save();
        prefs.DeleteAll();
        prefs.SetInt("a", 1);
        prefs.Save();
        prefs.SetInt("a", 2);
        prefs.SetInt("b", 3);
        prefs.Save();
        prefs.DeleteKey("b");
        prefs.Save();
        // Four saves were made, and none has reached the file yet.
        EXPECT_TRUE(RawRows(file()).empty());
        prefs.WaitForCommit();
        // Replayed in order, "gone" falls to DeleteAll, "a" ends at its later value 2, and "b" is
        // set and then deleted.
        EXPECT_EQ(RawRows(file()), (std::map<std::string, std::string>{{"a", "2:text"}}));
        prefs.SetInt("c", 4);
        prefs.Save();
        // Closing lands "c", which was saved, but not this one.
        prefs.SetInt("unsaved", 5);
    }
    EXPECT_EQ(RawRows(file()), (std::map<std::string, std::string>{{"a", "2:text"}, {"c", "4:text"}}));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefsTest, TheDestructorDoesNotSaveUnsavedChanges) {
    {
        PlayerPrefs prefs(file());
        prefs.SetInt("kept", 1);
        prefs.Save();
        prefs.SetInt("kept", 2);
        prefs.SetInt("unsaved", 3);
        // Even a DeleteAll counts as unsaved until Save, so "kept" must come back with its saved
        // value, 1.
        prefs.DeleteAll();
    }
    PlayerPrefs prefs(file());
    EXPECT_EQ(prefs.GetInt("kept"), 1);
    EXPECT_FALSE(prefs.HasKey("unsaved"));
}

// `damage` gets the path of a store not yet open, in a folder that exists, and leaves an unusable
// file there.
struct CorruptCase {
    const char* name;
    void (*damage)(const fs::path& file);
};

// The page salvage test picks its case by index, so the damaged page must stay second.
const CorruptCase kCorruptCases[] = {
    {"garbage bytes with a log",
     [](const fs::path& file) {
         // These bytes do not begin with an SQLite header, so the file is no database at all. The
         // log beside it checks that both are moved together.
         WriteBytes(file, std::string(5000, '\x5A'));
         WriteBytes(file.string() + "-wal", "not a log");
     }},
    {"damaged page",
     [](const fs::path& file) {
         // The recursive query inserts key1 to key400, each with 200 times the letter v, which
         // spreads the rows over many pages.
         RawExec(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                       "INSERT INTO prefs SELECT 'key' || i, printf('%.200c', 'v') FROM n;");
         std::string bytes = ReadBytes(file);
         ASSERT_GT(bytes.size(), 8u * 4096);
         // Overwrites the fourth page, bytes 12288 to 16383, taking pages as 4096 bytes. The size
         // check before it makes sure the page lies inside the file, so the replacement keeps the
         // length.
         bytes.replace(3 * 4096, 4096, std::string(4096, '\xA5'));
         WriteBytes(file, bytes);
     }},
    {"table of another shape", [](const fs::path& file) { RawExec(file, "CREATE TABLE prefs(name TEXT)"); }},
};

TEST_F(PrefsTest, AnUnusableFileIsMovedAsideAndAFreshStoreStarts) {
    for (const CorruptCase& c : kCorruptCases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        errors_.clear();
        c.damage(file());
        // Taken before the store opens, to prove later that the moved file still has the very same
        // bytes.
        const std::string original = ReadBytes(file());
        const bool hadLog = fs::exists(file().string() + "-wal");
        {
            PlayerPrefs prefs(file());
            // For the damaged page the other rows are salvaged, so this holds there only because
            // key1 lies on the lost page.
            EXPECT_FALSE(prefs.HasKey("key1"));
            prefs.SetString("fresh", "yes");
            prefs.Save();
        }
        std::vector<fs::path> moved;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            // A moved log shares the prefix, so the side files are left out and only the main file
            // is counted.
            if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
                moved.push_back(entry.path());
            }
        }
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_TRUE(ReadBytes(moved[0]) == original) << "the moved file was changed";
        // SQLite finds a log by the database's name, so the log must take the new name too or it
        // would no longer belong to the moved file.
        EXPECT_EQ(fs::exists(moved[0].string() + "-wal"), hadLog);
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find(moved[0].string()), std::string::npos) << errors_[0];
        EXPECT_EQ(PlayerPrefs(file()).GetString("fresh"), "yes");
    }
}

// One damaged page costs only the rows on it; the key index names them (the first ten).
TEST_F(PrefsTest, ADamagedPageLosesOnlyItsOwnRowsAndNamesThem) {
    fs::create_directories(folder_);
    kCorruptCases[1].damage(file());
    {
        PlayerPrefs prefs(file());
        std::vector<std::string> lost;
        for (int i = 1; i <= 400; ++i) {
            const std::string key = "key" + std::to_string(i);
            // A row is either lost or complete; a key that is present with a shortened value would
            // fail here.
            if (!prefs.HasKey(key)) lost.push_back(key);
            else EXPECT_EQ(prefs.GetString(key), std::string(200, 'v')) << key;
        }
        EXPECT_GE(lost.size(), 1u);
        // A row takes a little over 200 bytes, so about 19 fit in a page of 4096.
        EXPECT_LE(lost.size(), 20u) << "more than one page of rows";
        ASSERT_EQ(errors_.size(), 1u);
        const std::string& line = errors_[0];
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        // With 19 rows lost, the line must say "kept 381 rows, lost 19:".
        const std::string counts = "kept " + std::to_string(400 - lost.size()) + " rows, lost " + std::to_string(lost.size()) + ":";
        const size_t at = line.find(counts);
        ASSERT_NE(at, std::string::npos) << line;
        std::istringstream names(line.substr(at + counts.size()));
        int named = 0;
        // Keys are split at blanks, and "..." ends the list without being counted. A short list
        // has no such ending and simply runs out.
        for (std::string name; names >> name && name != "..."; ++named) {
            EXPECT_NE(std::find(lost.begin(), lost.end(), name), lost.end()) << name << " is named but kept";
        }
        EXPECT_EQ(named, std::min<int>(10, static_cast<int>(lost.size())));
    }
    errors_.clear();
    // The first store is closed by now. A clean second opening shows that the salvaged file needs
    // no further repair.
    PlayerPrefs reopened(file());
    EXPECT_TRUE(errors_.empty()) << "the salvaged rows must make a sound store";
}

TEST_F(PrefsTest, AFolderThatCannotBeCreatedOrWrittenThrowsNamingIt) {
    fs::create_directories(folder_);
    WriteBytes(folder_ / "a file", "");
    // A regular file stands where a folder is needed, so this path fails even for root.
    const fs::path underAFile = folder_ / "a file" / "data";
    const fs::path readOnly = folder_ / "read-only";
    fs::create_directories(readOnly);
    // Without the write permission, the folder can be entered and read but nothing can be created
    // in it.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);

    std::vector<fs::path> folders = {underAFile};
    if (geteuid() != 0) folders.push_back(readOnly);  // root writes through permissions
    for (const fs::path& folder : folders) {
        try {
            PlayerPrefs prefs(folder / "prefs.db");
            // Reached only when the constructor did not throw.
            ADD_FAILURE() << "no error for " << folder;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(folder.string()), std::string::npos) << error.what();
        }
    }
}

// A file size limit makes every write fail the way a full disk does.
TEST_F(PrefsTest, AFailedCommitIsKeptLoggedOnceAndRetriedUntilItLands) {
    PlayerPrefs prefs(file());
    prefs.SetInt("before", 1);
    prefs.Save();
    prefs.WaitForCommit();

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error the store can handle.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    // Only the soft limit goes down. The hard one stays, which is what allows the old limit to be
    // restored later. Five values of 100000 bytes cannot fit into 262144.
    tight.rlim_cur = 256 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    for (int i = 0; i < 5; ++i) {
        prefs.SetString("big" + std::to_string(i), std::string(100000, static_cast<char>('a' + i)));
        prefs.Save();
        // Gives the writer time to try each save separately, so several failures happen and must
        // still yield one error line.
        usleep(100000);
    }
    prefs.WaitForCommit();
    // Looked at while the limit holds: once it is lifted the writer's retry may land at any moment.
    EXPECT_EQ(errors_.size(), 1u) << (errors_.empty() ? "" : errors_.back());
    EXPECT_FALSE(RawRows(file()).contains("big4"));
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    signal(SIGXFSZ, oldHandler);

    // No further Save: the retry alone brings the kept changes in.
    for (int wait = 0; wait < 200 && !RawRows(file()).contains("big4"); ++wait) usleep(50000);
    // The wait above gives up after 200 × 50 ms, ten seconds, so a retry that never comes fails
    // here and does not hang.
    const auto rows = RawRows(file());
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(rows.contains("big" + std::to_string(i))) << i;
    // Neither the retries nor the final success has added a line.
    EXPECT_EQ(errors_.size(), 1u);
}

// Commits into a file whose folder was deleted would go nowhere: they fail, are reported once and
// kept, and what was not kept says so. A full disk is told the same way.
TEST_F(PrefsTest, ACommitIntoARemovedFolderFailsAndSaysWhatWasNotKept) {
    PlayerPrefs prefs(file());
    prefs.SetInt("before", 1);
    prefs.Save();
    prefs.WaitForCommit();
    // No value means that everything saved so far is on disk.
    EXPECT_EQ(prefs.Unsaved(), std::nullopt);

    // Unix lets an open file live on after its name is removed, so writes to it could still
    // succeed although nobody can ever open it again.
    fs::remove_all(file().parent_path());
    for (int i = 0; i < 3; ++i) {
        prefs.SetInt("after" + std::to_string(i), i);
        prefs.Save();
        prefs.WaitForCommit();
    }
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("gone"), std::string::npos) << errors_[0];
    const std::optional<std::string> lost = prefs.Unsaved();
    ASSERT_TRUE(lost);
    EXPECT_NE(lost->find(file().string()), std::string::npos) << *lost;
    // "before" was committed while the folder existed, so only the three later keys count.
    EXPECT_NE(lost->find("3 changed values were not kept"), std::string::npos) << *lost;
    // A folder made again in its place is another store: nothing of this one goes there.
    fs::create_directories(file().parent_path());
    // The lock file went away with the old folder, so a second store can open at this path while
    // the first is still alive.
    PlayerPrefs other(file());
    prefs.Save();
    prefs.WaitForCommit();
    EXPECT_FALSE(RawRows(file()).contains("after0"));
}

// Another connection in the middle of its own work is waited for: nothing moved, nothing lost.
TEST_F(PrefsTest, ABusyStoreIsWaitedForNeverMovedAside) {
    fs::create_directories(folder_);
    RawExec(file(), "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL); INSERT INTO prefs VALUES('kept', 'yes')");
    // Begins the transaction before it returns, so the lock is already held when the caller goes
    // on. The thread commits 300 ms later and closes the connection; the caller must join it.
    auto holdFor = [this](const char* begin) {
        sqlite3* other = nullptr;
        EXPECT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, begin, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
        return std::thread([other] {
            usleep(300000);
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        });
    };
    // Before the store turns to WAL, an exclusive lock keeps even readers out.
    std::thread holder = holdFor("BEGIN EXCLUSIVE; INSERT INTO prefs VALUES('other', 'x')");
    {
        // The constructor runs into the exclusive lock and has to wait for the commit, not take
        // the file for a damaged one.
        PlayerPrefs prefs(file());
        holder.join();
        EXPECT_EQ(prefs.GetString("kept"), "yes");
        // This takes the write lock only, so it is the commit below that has to wait.
        holder = holdFor("BEGIN IMMEDIATE");
        prefs.SetInt("saved", 1);
        prefs.Save();
        prefs.WaitForCommit();
        holder.join();
    }
    EXPECT_TRUE(errors_.empty()) << errors_.front();
    EXPECT_EQ(RawRows(file()).count("saved"), 1u);
    for (const auto& entry : fs::directory_iterator(folder_)) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.db.corrupt")) << entry.path();
    }
}

TEST_F(PrefsTest, OneProcessHoldsTheFolderUntilItDies) {
    // Held in an optional so that the test can close it midway with reset().
    std::optional<PlayerPrefs> first(file());
    auto refused = [this] {
        try {
            PlayerPrefs second(file());
        } catch (const std::runtime_error& error) {
            // The text is checked so that a failure for some other reason does not count as a
            // refusal.
            return std::string(error.what()).find("in use") != std::string::npos;
        }
        return false;
    };
    EXPECT_TRUE(refused());
    first.reset();

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The first store is closed before the fork, so the child starts with no lock or writer thread
    // of this process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlayerPrefs held(file());
        if (write(ready[1], "x", 1) != 1) _exit(1);
        // Keeps the store open until the kill, so no destructor runs and only the end of the
        // process can free the folder.
        pause();
    }
    char byte = 0;
    // The byte arrives after the child has opened its store; without it the next check could run
    // too early.
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_TRUE(refused());
    kill(child, SIGKILL);
    // Waiting makes sure the child is really gone and the system has released its lock.
    waitpid(child, nullptr, 0);
    // This call opens the store for real and closes it again.
    EXPECT_FALSE(refused());
    close(ready[0]);
    close(ready[1]);
}

// A store that opens but takes no write must stop the start, and stay where it is.
TEST_F(PrefsTest, AStoreThatCannotBeWrittenIsRefusedAtOpenAndLeftAlone) {
    struct Case {
        const char* name;
        void (*lock)(const fs::path& file);
    };
    std::vector<Case> cases = {{"a header the library only reads", [](const fs::path& file) {
                                    std::string bytes = ReadBytes(file);
                                    // SQLite treats a database with a write version above 2 as
                                    // read-only while still accepting it for reading.
                                    bytes[18] = 3;  // file format write version
                                    WriteBytes(file, bytes);
                                }}};
    if (geteuid() != 0) {  // root writes through permissions
        cases.push_back({"mode 444", [](const fs::path& file) { fs::permissions(file, fs::perms::owner_read); }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder_);
        {
            PlayerPrefs prefs(file());
            prefs.SetInt("progress", 7);
            prefs.Save();
        }
        // Leaving WAL mode folds the log into the main file and removes the side files, so the
        // count of two files below holds.
        RawExec(file(), "PRAGMA journal_mode=DELETE");
        c.lock(file());
        try {
            PlayerPrefs prefs(file());
            ADD_FAILURE() << "opened";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(file().string()), std::string::npos) << error.what();
        }
        // A third entry would mean that the store had been moved aside or that a side file was
        // left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2) << "prefs.db, prefs.db.lock";
        EXPECT_TRUE(errors_.empty());
    }
}

}  // namespace
