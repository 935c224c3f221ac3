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

namespace prefs {
// A browser tab has its storage to itself only as far as the browser keeps it; there is no lock.
FolderLock::FolderLock(const std::filesystem::path&) {}
FolderLock::~FolderLock() = default;
}  // namespace prefs

class PlayerPrefs::Writer {
public:
    struct Batch {
        std::map<std::string, std::optional<std::string>> changes;
        bool clearAll = false;
    };

    // Reads the record into `values`. A record that is not a store's is kept aside under
    // "<key>.unreadable" and named in one error line; the game starts with a fresh store.
    Writer(std::string key, std::unordered_map<std::string, std::string>& values) : key_(std::move(key)) {
        char* text = mergeup_store_read(key_.c_str());
        if (!text) return;
        const std::string record = text;
        std::free(text);
        try {
            const nlohmann::json doc = ParseJson(record);
            if (!doc.is_object()) throw std::runtime_error("not an object");
            for (const auto& [k, v] : doc.items()) committed_[k] = v.get<std::string>();
        } catch (const std::exception&) {
            committed_.clear();
            Write(key_ + ".unreadable", record);
            log::Error("preferences: the record " + key_ + " is unreadable; kept as " + key_ + ".unreadable");
        }
        values.insert(committed_.begin(), committed_.end());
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

private:
    void Commit() {
        auto next = clearAll_ ? std::unordered_map<std::string, std::string>{} : committed_;
        for (const auto& [k, v] : waiting_) {
            if (v) next.insert_or_assign(k, *v);
            else next.erase(k);
        }
        if (!Write(key_, nlohmann::json(next).dump())) return;
        committed_ = std::move(next);
        waiting_.clear();
        clearAll_ = false;
        reported_.clear();
    }

    // Logs a failure once until its error changes.
    bool Write(const std::string& key, const std::string& value) {
        char error[256] = {};
        if (mergeup_store_write(key.c_str(), value.c_str(), error, sizeof error)) return true;
        if (reported_ != error) log::Error("preferences: cannot write " + key + ": " + error);
        reported_ = error;
        return false;
    }

    std::string key_;
    std::unordered_map<std::string, std::string> committed_;
    std::map<std::string, std::optional<std::string>> waiting_;  // handed over, not yet written
    bool clearAll_ = false;
    std::string reported_;
};

// A page never plays on a throwaway folder, so a scratch store is written as any other.
PlayerPrefs::PlayerPrefs(std::filesystem::path file, bool)
    : file_(std::move(file)), lock_(file_), writer_(std::make_unique<Writer>("mergeup:" + file_.string(), values_)) {}

PlayerPrefs::~PlayerPrefs() = default;

void PlayerPrefs::HandPending() {
    writer_->Hand({std::exchange(pending_, {}), std::exchange(pendingClearAll_, false)});
}

void PlayerPrefs::WaitForCommit() { writer_->Wait(); }

}  // namespace engine
