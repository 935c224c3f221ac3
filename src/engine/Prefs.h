#pragma once
// The preference store: string and integer values by key in one SQLite file (WAL mode).
// Writes are buffered in memory; Save() hands them to a writer thread that commits them as one
// transaction, so the frame never waits on the disk. Only one process may hold a data folder. A
// database that fails its integrity check is moved aside (kept, and named in an error line) and its
// readable rows go into a fresh one; a busy one is waited for. A commit that fails is kept in memory,
// logged once and retried with back-off. Every method is called from the main thread.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/PrefsLock.h"

namespace engine {

class PlayerPrefs {
public:
    // Opens (or creates) `file`. Throws std::runtime_error naming the folder when it cannot be
    // created or written or another process uses it, and naming the file when it cannot be written.
    // A scratch store (its folder is deleted after the run) never syncs, and commits only when
    // waited for or closed: nothing in it must outlive a crash.
    explicit PlayerPrefs(std::filesystem::path file, bool scratch = false);
    // Waits for the last commit. Changes made after the last Save() are dropped, not saved: only
    // Save() decides what reaches the disk.
    ~PlayerPrefs();
    PlayerPrefs(const PlayerPrefs&) = delete;
    PlayerPrefs& operator=(const PlayerPrefs&) = delete;

    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    int GetInt(const std::string& key, int fallback = 0) const;   // non-integer text: fallback
    bool HasKey(const std::string& key) const;
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // A value, or nullopt for a deletion, by key.
    using Changes = std::map<std::string, std::optional<std::string>>;

    // Hands every change since the last Save() to the writer thread and returns at once; while the
    // store is held, it keeps them for the first Save() after the hold.
    void Save();
    // Held, Save() commits nothing: a player action under way reaches the disk whole, when it ends,
    // or not at all (a process that ends while held drops what the action changed).
    void SetHeld(bool held) { held_ = held; }
    bool held() const { return held_; }
    // Sees every batch as it is handed over, each a transaction (tools and tests that watch what
    // can reach the disk).
    std::function<void(const Changes& changes, bool clearAll)> onHand;
    // Blocks until everything handed over so far is committed, or its commit failed (quit, tests).
    void WaitForCommit();
    // After a failed commit: what was not kept and why, in one line; nothing when all is saved.
    std::optional<std::string> Unsaved();

    const std::filesystem::path& file() const { return file_; }

private:
    class Writer;
    void HandPending();
    std::filesystem::path file_;
    prefs::FolderLock lock_;  // before the store is opened, released after it is closed
    // Current values as the game sees them (loaded at open, updated by every Set).
    std::unordered_map<std::string, std::string> values_;
    // Changes since the last Save(): a value, or nullopt for a deletion.
    Changes pending_;
    bool pendingClearAll_ = false;
    bool held_ = false;
    std::unique_ptr<Writer> writer_;
};

}  // namespace engine
