#include "engine/PrefsWriter.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

// A full disk or a lost folder may last: retries slow down to one every few seconds.
constexpr std::chrono::milliseconds kFirstRetry{100};
constexpr std::chrono::milliseconds kLastRetry{5000};

}  // namespace

void PlayerPrefs::Writer::Fold(Batch& into, Batch&& later) {
    // A later clear wipes out whatever came before, so the later batch replaces the earlier one.
    // Otherwise the earlier clearAll stays and the later entry wins per key: a=1 followed by a
    // deletion of a leaves the deletion.
    if (later.clearAll || (!into.clearAll && into.changes.empty())) {
        into = std::move(later);
        return;
    }
    for (auto& [key, value] : later.changes) into.changes[key] = std::move(value);
}

PlayerPrefs::Writer::Writer(prefs::Db db, const std::filesystem::path& file, bool deferred)
    : db_(std::move(db)),
      file_(file),
      begin_(prefs::Prepare(db_.get(), "BEGIN IMMEDIATE")),
      commit_(prefs::Prepare(db_.get(), "COMMIT")),
      rollback_(prefs::Prepare(db_.get(), "ROLLBACK")),
      upsert_(prefs::Prepare(db_.get(),
                             "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                             "ON CONFLICT(key) DO UPDATE SET value = excluded.value")),
      erase_(prefs::Prepare(db_.get(), "DELETE FROM prefs WHERE key = ?1")),
      clear_(prefs::Prepare(db_.get(), "DELETE FROM prefs")),
      deferred_(deferred),
      backoff_(kFirstRetry),
      thread_([this] { Run(); }) {
    struct stat opened {};
    if (stat(file_.c_str(), &opened) == 0) {
        device_ = opened.st_dev;
        inode_ = opened.st_ino;
    }
}

PlayerPrefs::Writer::~Writer() {
    {
        // Setting the flag under the mutex keeps Run() from missing it between testing its
        // condition and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void PlayerPrefs::Writer::Hand(Batch batch) {
    {
        std::lock_guard lock(mutex_);
        if (!batch.clearAll && batch.changes.empty()) return;
        // Held batches are folded at once, so a long run holds one batch, not one per Save.
        if (deferred_ && !queue_.empty()) Fold(queue_.back(), std::move(batch));
        else queue_.push_back(std::move(batch));
    }
    if (!deferred_) wake_.notify_one();
}

void PlayerPrefs::Writer::Wait() {
    std::unique_lock lock(mutex_);
    // With nothing queued, flush_ stays off; left on, it would make a deferred writer commit its
    // next batch at once.
    if (!queue_.empty()) {
        flush_ = true;
        wake_.notify_one();
    }
    // A stalled writer also ends the wait, so a lasting disk failure cannot block the caller
    // forever.
    idle_.wait(lock, [this] { return !busy_ && (queue_.empty() || stalled_); });
}

void PlayerPrefs::Writer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stalled_) {
            // Only stopping cuts the delay short; batches that arrive meanwhile wait in the queue.
            wake_.wait_until(lock, retryAt_, [this] { return stopping_; });
            stalled_ = false;
        }
        wake_.wait(lock, [this] { return stopping_ || (!queue_.empty() && (!deferred_ || flush_)); });
        // An empty queue here means stopping_ is set; queued work is still committed before the
        // thread ends.
        if (queue_.empty()) return;
        flush_ = false;
        // Everything queued goes into one transaction: fewer syncs, and each Save stays whole.
        Batch batch;
        for (Batch& next : queue_) Fold(batch, std::move(next));
        queue_.clear();
        busy_ = true;
        // The commit runs unlocked so that Hand() does not wait on the disk.
        lock.unlock();
        const bool ok = Commit(batch);
        lock.lock();
        busy_ = false;
        if (ok) {
            backoff_ = kFirstRetry;
        } else {
            // The failed batch goes to the front, so changes handed over during the commit fold on
            // top of it as the newer ones.
            queue_.insert(queue_.begin(), std::move(batch));
            stalled_ = true;
            retryAt_ = std::chrono::steady_clock::now() + backoff_;
            // Delays run 100, 200, 400 and so on to 3200 ms, then stay at 5000.
            backoff_ = std::min(backoff_ * 2, kLastRetry);
        }
        idle_.notify_all();
        if (!ok && stopping_) {
            log::Error("prefs: quitting with changes that could not be committed");
            return;
        }
    }
}

std::optional<std::string> PlayerPrefs::Writer::Unsaved() {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return std::nullopt;
    std::size_t changes = 0;
    for (const Batch& batch : queue_) changes += batch.changes.size();
    return "the game could not be saved to " + file_.string() + " (" + reported_ + "): " + std::to_string(changes) +
           " changed values were not kept";
}

// The file the connection writes is still the one at the store's path.
bool PlayerPrefs::Writer::FileStillThere() {
    struct stat now {};
    if (stat(file_.c_str(), &now) == 0 && now.st_dev == device_ && now.st_ino == inode_) return true;
    error_ = "the file is gone: its folder was removed or replaced";
    return false;
}

// A failure is logged once until it changes, however often the retry meets it; the player is told
// once per run, since the game goes on and keeps trying.
bool PlayerPrefs::Writer::Commit(const Batch& batch) {
    if (FileStillThere() && Step(begin_.get()) && Apply(batch) && Step(commit_.get())) {
        if (!reported_.empty()) log::Info("prefs: commits work again");
        reported_.clear();
        return true;
    }
    if (error_ != reported_) log::Error("prefs: commit failed, kept in memory and retried: " + error_);
    if (!told_) std::fprintf(stderr, "mergeup: cannot save the game to %s (%s); trying again\n", file_.c_str(), error_.c_str());
    told_ = true;
    reported_ = error_;
    if (!sqlite3_get_autocommit(db_.get())) Step(rollback_.get());
    return false;
}

bool PlayerPrefs::Writer::Apply(const Batch& batch) {
    if (batch.clearAll && !Step(clear_.get())) return false;
    for (const auto& [key, value] : batch.changes) {
        sqlite3_stmt* stmt = value ? upsert_.get() : erase_.get();
        prefs::BindText(stmt, 1, key);
        if (value) prefs::BindText(stmt, 2, *value);
        if (!Step(stmt)) return false;
    }
    return true;
}

// Runs a prepared statement to its end and readies it for the next use.
bool PlayerPrefs::Writer::Step(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    // The message is copied before the reset, since later SQLite calls may replace it.
    if (rc != SQLITE_DONE) error_ = sqlite3_errmsg(db_.get());
    sqlite3_reset(stmt);
    // Bound text points into the batch, so the pointers are dropped before its strings go away.
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
}

}  // namespace engine
