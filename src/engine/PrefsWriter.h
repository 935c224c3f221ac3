#pragma once
// The preference store's writer thread: commits the batches Save() hands over, in order, one
// transaction per wake-up, off the frame. A deferred writer (a scratch store's) commits only when
// waited for or stopped, so a game that saves every frame spends no CPU on commits nobody reads.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/Prefs.h"
#include "engine/PrefsSql.h"

namespace engine {

class PlayerPrefs::Writer {
public:
    // The changes of one Save(): a value, or nullopt for a deletion; clearAll deletes every row first.
    struct Batch {
        std::map<std::string, std::optional<std::string>> changes;
        bool clearAll = false;
    };

    // `file` is the database the connection opened: a commit into it once it has been removed or
    // replaced (its folder deleted under the game) is a failed commit, not a saved one.
    Writer(prefs::Db db, const std::filesystem::path& file, bool deferred);
    ~Writer();  // commits what was handed over, then stops
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Queues `batch` and wakes the writer. A failed commit is retried on its own, with back-off.
    void Hand(Batch batch);
    // Blocks until the writer is idle: everything committed, or the last attempt failed.
    void Wait();
    // What is still not on the disk and why, after a failed commit; nothing when all is saved.
    std::optional<std::string> Unsaved();

private:
    // Folds `later` into `into` as if both were applied in turn.
    static void Fold(Batch& into, Batch&& later);
    void Run();
    bool Commit(const Batch& batch);
    bool FileStillThere();
    bool Apply(const Batch& batch);
    bool Step(sqlite3_stmt* stmt);

    prefs::Db db_;
    const std::filesystem::path file_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    bool told_ = false;     // the player was told once that the game cannot save
    std::string error_;     // SQLite's message for the last failed step
    std::string reported_;  // the failure last logged; empty once a commit succeeds
    prefs::Stmt begin_, commit_, rollback_, upsert_, erase_, clear_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::vector<Batch> queue_;
    const bool deferred_;
    bool flush_ = false;    // a deferred writer was asked to commit what it holds
    bool busy_ = false;
    bool stalled_ = false;  // the last commit failed; wait until retryAt_ (or quit) to retry
    std::chrono::steady_clock::time_point retryAt_;
    std::chrono::milliseconds backoff_;
    bool stopping_ = false;
    std::thread thread_;  // last, so it starts after everything it uses
};

}  // namespace engine
