/*
 * Answers which game is the main push and which game the currency icons follow, from saved
 * preferences plus values held for one run. Ids are upper case in the preferences and lower case
 * for the icons, so SetGameId converts both ways and iconGameId lowers whatever mainPushGameId
 * returns.
 */
#include "redeem/DiamondIconManager.h"

#include <algorithm>
#include <cctype>

#include "engine/App.h"
#include "presenter/runtime/RunInstance.h"
#include "redeem/RedeemPresenter.h"
#include "redeem/RedeemTypes.h"

namespace Redeem {
namespace {

struct State {
    std::string pushGameId;  // remembered for the run
    std::string iconGameId;
};
Master::RunInstance<State> s_state;

engine::PlayerPrefs& Prefs() { return engine::App::Current().prefs(); }

std::string Cased(std::string text, int (*convert)(int)) {
    std::transform(text.begin(), text.end(), text.begin(), [convert](unsigned char c) { return static_cast<char>(convert(c)); });
    return text;
}

// The case test turns away a stored "ff", since the isMainPushGame checks compare with upper-case
// literals.
bool IsGameId(const std::string& id) { return GameByName(id) && id == Cased(id, ::toupper); }

}  // namespace

std::string DiamondIconManager::mainPushGameId() {
    const std::string selected = Prefs().GetString(SelectMainGameIdKey);
    if (!selected.empty()) return selected;
    State& state = s_state.Get();
    if (!state.pushGameId.empty()) return state.pushGameId;
    const std::string stored = Prefs().GetString(MainPushGameIdKey);
    if (IsGameId(stored)) return state.pushGameId = stored;
    // The fallback holds for this run at once, but is saved only while the guide reward is untaken
    // or there is no presenter.
    state.pushGameId = "FF";
    RedeemPresenter* redeem = RedeemPresenter::Instance();
    if (!redeem || !redeem->isReceiveGuideVal()) {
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
    // Comes last, so whoever reacts to the change already reads the new ids.
    if (RedeemPresenter* redeem = RedeemPresenter::Instance()) redeem->OnChooseGameChanges();
}

std::string DiamondIconManager::iconGameId() {
    const std::string& set = s_state.Get().iconGameId;
    return set.empty() ? Cased(mainPushGameId(), ::tolower) : set;
}

bool DiamondIconManager::useDefaultIcon() { return iconGameId() != "rb"; }

}  // namespace Redeem
