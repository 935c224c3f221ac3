// The store in the page build: the committed values as one JSON record in the browser's
// localStorage, under a key named after the store's file. Save() writes the whole record at once, so
// a write is whole or not at all, as the desktop's transaction is; there is no thread to hand it to.
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/web/PageCalls.h"

namespace engine {
namespace {

std::string RecordKey(const std::filesystem::path& file) { return "mergeup:" + file.string(); }

// The record's values by key, or nullopt when it is not a store's record at all. A value that is not
// text is dropped alone, named in one error line: the rest (the board, the balances) stays.
std::optional<std::unordered_map<std::string, std::string>> ReadRecord(const std::string& key, const std::string& record) {
    nlohmann::json doc;
    try {
        doc = ParseJson(record);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!doc.is_object()) return std::nullopt;
    std::unordered_map<std::string, std::string> values;
    std::string dropped;
    for (const auto& [k, v] : doc.items()) {
        if (v.is_string()) values.emplace(k, v.get<std::string>());
        else dropped += (dropped.empty() ? "" : ", ") + k;
    }
    if (!dropped.empty()) log::Error("preferences: values in " + key + " that are not text were dropped: " + dropped);
    return values;
}

}  // namespace

namespace prefs {
// One tab plays a store at a time, as one process holds a data folder on desktop: the record is
// written whole at each save, so two tabs would write over each other's progress. The page asks for
// the browser's lock named after the record before the game starts (preload.js); a tab that did not
// get it stops here, before the store is read or written.
FolderLock::FolderLock(const std::filesystem::path& store) {
    const std::string key = RecordKey(store);
    const int lock = mergeup_store_lock(key.c_str());
    if (lock == 0) {
        throw std::runtime_error("the game is open in another tab or window of this browser; close it there and reload this page");
    }
    if (lock < 0) {
        log::Warning("preferences: the browser gives no lock on " + key +
                     ", so a second tab of the game would write over this one's progress");
    }
}
FolderLock::~FolderLock() = default;
}  // namespace prefs

class PlayerPrefs::Writer {
public:
    struct Batch {
        std::map<std::string, std::optional<std::string>> changes;
        bool clearAll = false;
    };

    // Reads the record into `values`. A record that is not a store's is kept aside under
    // "<key>.unreadable" and the game starts with a fresh store.
    Writer(std::string key, std::unordered_map<std::string, std::string>& values) : key_(std::move(key)) {
        char* text = mergeup_store_read(key_.c_str());
        if (!text) return;
        std::string record = text;
        std::free(text);
        if (auto read = ReadRecord(key_, record)) {
            committed_ = std::move(*read);
            values.insert(committed_.begin(), committed_.end());
            return;
        }
        unreadable_ = std::move(record);
        KeepUnreadable();
    }

    void Hand(Batch batch) {
        if (batch.clearAll) {
            waiting_.clear();
            clearAll_ = true;
        }
        for (auto& [k, v] : batch.changes) waiting_.insert_or_assign(k, std::move(v));
        Commit();
    }
    // A failed write is tried again here and at the next Save().
    void Wait() {
        if (!waiting_.empty() || clearAll_) Commit();
    }

    std::optional<std::string> Unsaved() const {
        if (waiting_.empty() && !clearAll_) return std::nullopt;
        return "the game could not be saved to " + key_ + " (" + error_ + "): " + std::to_string(waiting_.size()) +
               " changed values were not kept";
    }

private:
    void Commit() {
        if (!KeepUnreadable()) return;
        auto next = clearAll_ ? std::unordered_map<std::string, std::string>{} : committed_;
        for (const auto& [k, v] : waiting_) {
            if (v) next.insert_or_assign(k, *v);
            else next.erase(k);
        }
        if (!Write(key_, nlohmann::json(next).dump())) {
            Report("preferences: cannot write " + key_ + ": " + error_);
            return;
        }
        committed_ = std::move(next);
        waiting_.clear();
        clearAll_ = false;
    }

    // The unreadable record goes aside before anything is written over it. While it cannot (storage
    // full), the original stays as it is and nothing is written: the game plays on the fresh store in
    // memory and tries again at each save, so the record is never lost, and this run's progress is
    // saved once there is room for both.
    bool KeepUnreadable() {
        if (!unreadable_) return true;
        const std::string aside = key_ + ".unreadable";
        if (!Write(aside, *unreadable_)) {
            Report("preferences: the record " + key_ + " is unreadable and could not be kept as " + aside + " (" + error_ +
                   "); it is left as it is and nothing is saved until it can be kept");
            return false;
        }
        log::Error("preferences: the record " + key_ + " is unreadable; kept as " + aside);
        unreadable_.reset();
        return true;
    }

    bool Write(const std::string& key, const std::string& value) {
        char error[256] = {};
        if (!mergeup_store_write(key.c_str(), value.c_str(), error, sizeof error)) {
            error_ = error;
            return false;
        }
        error_.clear();
        reported_.clear();
        return true;
    }

    // A failure is logged once until it changes, however often the next saves meet it.
    void Report(const std::string& line) {
        if (line != reported_) log::Error(line);
        reported_ = line;
    }

    std::string key_;
    std::unordered_map<std::string, std::string> committed_;
    std::map<std::string, std::optional<std::string>> waiting_;  // handed over, not yet written
    bool clearAll_ = false;
    std::optional<std::string> unreadable_;  // the record read at start, until it is kept aside
    std::string error_;                      // the browser's error for the last failed write
    std::string reported_;                   // the failure last logged; empty once a write succeeds
};

// A page never plays on a throwaway folder, so a scratch store is written as any other.
PlayerPrefs::PlayerPrefs(std::filesystem::path file, bool)
    : file_(std::move(file)), lock_(file_), writer_(std::make_unique<Writer>(RecordKey(file_), values_)) {}

PlayerPrefs::~PlayerPrefs() = default;

void PlayerPrefs::HandPending() {
    writer_->Hand({std::exchange(pending_, {}), std::exchange(pendingClearAll_, false)});
}

void PlayerPrefs::WaitForCommit() { writer_->Wait(); }

std::optional<std::string> PlayerPrefs::Unsaved() { return writer_->Unsaved(); }

}  // namespace engine
