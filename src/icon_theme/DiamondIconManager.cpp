/*
 * Resolves which game is the player's main one and which game themes the icons, from stored
 * preferences and per-run state. The icon id falls back on the main id, so a first read of either
 * can write the default to the preferences. Ids are upper case as main game and lower case as icon
 * theme.
 */
#include "icon_theme/DiamondIconManager.h"

#include <algorithm>
#include <cctype>

#include "engine/App.h"
#include "icon_theme/GameIds.h"
#include "presenter/runtime/RunInstance.h"

namespace Redeem {
namespace {

struct State {
    std::string pushGameId;  // remembered for the run
    std::string iconGameId;
    DiamondIconManager::Redeem redeem;
};
Master::RunInstance<State> s_state;

engine::PlayerPrefs& Prefs() { return engine::App::Current().prefs(); }

std::string Cased(std::string text, int (*convert)(int)) {
    // Taking each character as unsigned char keeps bytes above 127 from reaching convert as
    // negative values, which is undefined for tolower and toupper.
    std::transform(text.begin(), text.end(), text.begin(), [convert](unsigned char c) { return static_cast<char>(convert(c)); });
    return text;
}

bool IsGameId(const std::string& id) { return std::find(GameIds.begin(), GameIds.end(), id) != GameIds.end(); }

}  // namespace

std::string DiamondIconManager::mainPushGameId() {
    const std::string selected = Prefs().GetString(SelectMainGameIdKey);
    if (!selected.empty()) return selected;
    State& state = s_state.Get();
    if (!state.pushGameId.empty()) return state.pushGameId;
    const std::string stored = Prefs().GetString(MainPushGameIdKey);
    // A stored id outside GameIds is ignored and the default below takes over.
    if (IsGameId(stored)) return state.pushGameId = stored;
    state.pushGameId = "FF";
    // With no callback connected the gift counts as not taken, so "FF" is stored; once taken, "FF"
    // lasts only for this run.
    if (!state.redeem.guideRewardTaken || !state.redeem.guideRewardTaken()) {
        Prefs().SetString(MainPushGameIdKey, state.pushGameId);
        Prefs().Save();
    }
    return state.pushGameId;
}

void DiamondIconManager::SetGameId(const std::string& value, bool isSelect) {
    s_state.Get().iconGameId = Cased(value, ::tolower);
    if (isSelect) {
        Prefs().SetString(SelectMainGameIdKey, Cased(value, ::toupper));
        Prefs().Save();
    }
    // Told last, so a listener that asks for the ids already gets the new ones.
    if (const auto& changed = s_state.Get().redeem.gameChanged) changed();
}

void DiamondIconManager::Connect(Redeem redeem) { s_state.Get().redeem = std::move(redeem); }

std::string DiamondIconManager::iconGameId() {
    const std::string& set = s_state.Get().iconGameId;
    return set.empty() ? Cased(mainPushGameId(), ::tolower) : set;
}

bool DiamondIconManager::useDefaultIcon() { return iconGameId() != "rb"; }

}  // namespace Redeem
