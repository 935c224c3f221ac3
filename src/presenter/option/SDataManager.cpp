#include "presenter/option/SDataManager.h"

#include <chrono>
#include <optional>
#include <stdexcept>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "presenter/runtime/RunInstance.h"
#include "presenter/util/Base64.h"
#include "presenter/util/Util.h"

namespace Master {
namespace {
RunInstance<SDataManager> s_instance;

engine::PlayerPrefs& Prefs() { return engine::App::Current().prefs(); }
}  // namespace

SDataManager& SDataManager::instance() { return s_instance.Get(); }

// A record found only under its former key moves to its own key at the next commit; one that
// cannot be read stays where it is.
void SDataManager::LoadData(ISDataOption& option) {
    std::string stored = Prefs().GetString(option.name);
    const bool moving = stored.empty() && !option.formerName.empty() &&
                        !(stored = Prefs().GetString(option.formerName)).empty();
    if (stored.empty()) return option.SetStoreObject(option.NewRecord());
    std::any record = ReadRecord(option, stored);
    if (!record.has_value()) return option.SetStoreObject(option.NewRecord());
    option.SetStoreObject(std::move(record));
    if (moving) option.SetDirty(true);
}

// Empty, after its error line, when the text is not a record of the option's class.
std::any SDataManager::ReadRecord(const ISDataOption& option, const std::string& stored) {
    const std::optional<std::string> json = Base64::Decode(stored);
    if (!json) return Unreadable(option, "not Base64");
    try {
        return option.FromJson(*json);
    } catch (const nlohmann::json::exception& error) {
        return Unreadable(option, error.what());
    } catch (const std::invalid_argument& error) {
        // FromJson throws this for well-formed JSON whose numbers do not fit or whose record
        // reports a problem.
        return Unreadable(option, error.what());
    }
}

// One error line per key and run, however often the record is read again.
std::any SDataManager::Unreadable(const ISDataOption& option, std::string_view reason) {
    if (_reportedKeys.insert(option.name).second)
        engine::log::Error(Util::ToLogMessage("SDataManager", "unreadable record " + option.name + ", defaults used", reason));
    return {};
}

void SDataManager::LoadAllData() {
    for (const auto& option : _options) LoadData(*option);
}

void SDataManager::SaveDataNow(ISDataOption& option) {
    if (!option.isDirty) return;
    // Cleared before writing, so a later SaveDataNow or Update skips the record until it is marked
    // dirty again.
    option.isDirty = false;
    option.savePassTime = 0;
    SaveData(option);
}

void SDataManager::SaveData(ISDataOption& option) {
    Prefs().SetString(option.name, Base64::Encode(option.ToJson()));
    if (!option.formerName.empty()) Prefs().DeleteKey(option.formerName);
    NeedFlushData();
}

void SDataManager::NeedFlushData() { instance()._needFlushData = true; }

// Once any record is due, every dirty one goes in the same commit: records changed together
// (a booking and the flag that it was made) never reach the disk one without the other.
void SDataManager::Update() {
    if (InAction()) return;
    const float dt = engine::Time::unscaledDeltaTime();
    bool due = false;
    for (const auto& option : _options) {
        if (!option->isDirty) continue;
        option->savePassTime += dt;
        due = due || option->savePassTime >= option->saveInterval;
    }
    if (due) {
        for (const auto& option : _options) {
            if (!option->isDirty) continue;
            option->savePassTime = 0;
            option->isDirty = false;
            TimedSave(*option);
        }
    }
    FlushData();
}

void SDataManager::TimedSave(ISDataOption& option) {
    if (!Util::IsLog()) {
        SaveData(option);
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    SaveData(option);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    Util::LogDebug("save", option.name, spent.count());
}

void SDataManager::SaveAllDataOnFrame() {
    // Only makes the records due; Update still writes one per frame, so three dirty records take
    // three frames.
    for (const auto& option : _options)
        if (option->isDirty) option->savePassTime = option->saveInterval;
}

void SDataManager::SaveAllDataNow() {
    // Writes without committing; a FlushData call or the next Update does that.
    for (const auto& option : _options) SaveDataNow(*option);
}

void SDataManager::FlushData() {
    if (!_needFlushData) return;
    // One commit covers all writes made since the last one.
    _needFlushData = false;
    Prefs().Save();
}

void SDataManager::CommitAll() {
    SaveAllDataNow();
    _needFlushData = false;
    Prefs().Save();
}

SActionHold SDataManager::BeginAction() {
    SDataManager& store = instance();
    if (SActionHold open = store._action.lock()) return open;
    store.CommitAll();
    Prefs().SetHeld(true);
    auto action = std::make_shared<SAction>(RunInstance<SDataManager>::CurrentRun());
    store._action = action;
    return action;
}

SActionHold SDataManager::CurrentAction() { return instance()._action.lock(); }

void SDataManager::EndAction() {
    if (_quitDuringAction) return;
    Prefs().SetHeld(false);
    CommitAll();
}

void SDataManager::SaveOnQuit() {
    if (_quitDuringAction) return;
    if (InAction()) {
        _quitDuringAction = true;
        Util::LogDebug("save", "quit during an action: the state before it stays stored");
        return;
    }
    CommitAll();
}

// An action let go after its app has ended (a dialog destroyed late) has nothing left to commit to.
SAction::~SAction() {
    if (!engine::App::HasCurrent() || s_instance.run() != run_ || RunInstance<SDataManager>::CurrentRun() != run_) return;
    s_instance.Get().EndAction();
}

}  // namespace Master
