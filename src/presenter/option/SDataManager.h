#pragma once
// The option store: each persisted record in the preference store as Base64 of its UTF-8 JSON,
// under the key prefix + the record's qualified name. Records are read on their first GetOption;
// once one is due, every dirty record is written and the preference store committed in that frame,
// so changes made together reach the disk together. During a player action (SAction) nothing is
// committed; its end commits everything it changed at once. One per run of the app.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "presenter/option/SAction.h"
#include "presenter/option/SDataOption.h"
#include "presenter/runtime/SPlayer.h"

namespace Master {

class SDataManager {
public:
    static constexpr std::string_view SaveKey = "__Option_";
    // Runs without the native SDK keep a separate set of records and never touch the normal ones.
    static constexpr std::string_view PlaceSaveKey = "__PlaceOption_";

    static SDataManager& instance();

    template <OptionRecord T>
    static SDataOption<T>& GetOption();
    template <OptionRecord T>
    static SDataOption<T>& AddOption(const std::string& name);

    void CheckInit() { _isInit = true; }
    // A record that cannot be read gives its owner a default one; the stored text stays until the
    // record is next written.
    void LoadData(ISDataOption& option);
    void LoadAllData();
    // Writes the option now if it is dirty.
    static void SaveDataNow(ISDataOption& option);
    static void SaveData(ISDataOption& option);
    static void NeedFlushData();
    void Update();
    void SaveAllDataOnFrame();
    void SaveAllDataNow();
    // Commits the preference store now if anything asked for it.
    void FlushData();

    // Starts a player action, or joins the one under way. What changed before it is committed
    // first, so an interrupted action leaves the state before it on the disk, whole.
    static SActionHold BeginAction();
    // The action under way, for what continues it (a dialog it opened); empty when there is none.
    static SActionHold CurrentAction();
    bool InAction() const { return !_action.expired(); }
    // The app quits: every dirty record is committed, unless an action is under way, whose
    // changes are then left out (the state before it stays on the disk).
    void SaveOnQuit();

private:
    std::any ReadRecord(const ISDataOption& option, const std::string& stored);
    std::any Unreadable(const ISDataOption& option, std::string_view reason);
    static void TimedSave(ISDataOption& option);
    friend class SAction;
    void EndAction();
    // Writes every dirty record and commits them with every other change to the store.
    void CommitAll();

    std::vector<std::unique_ptr<ISDataOption>> _options;
    bool _needFlushData = false;
    bool _isInit = false;
    std::unordered_set<std::string> _reportedKeys;
    std::weak_ptr<SAction> _action;
    bool _quitDuringAction = false;
};

template <OptionRecord T>
SDataOption<T>& SDataManager::GetOption() {
    for (const auto& option : instance()._options)
        if (option->dataType == typeid(T)) return static_cast<SDataOption<T>&>(*option);
    const std::string_view prefix = SPlayer::IsEmptyPackage() ? PlaceSaveKey : SaveKey;
    return AddOption<T>(std::string(prefix) + std::string(T::QualifiedName));
}

template <OptionRecord T>
SDataOption<T>& SDataManager::AddOption(const std::string& name) {
    SDataManager& store = instance();
    auto& option = *store._options.emplace_back(std::make_unique<SDataOption<T>>(name));
    if constexpr (requires { { T::FormerName } -> std::convertible_to<std::string_view>; })
        option.formerName = name.substr(0, name.size() - T::QualifiedName.size()) + std::string(T::FormerName);
    store.LoadData(option);
    return static_cast<SDataOption<T>&>(option);
}

}  // namespace Master
