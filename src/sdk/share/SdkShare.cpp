/*
 * Passes the game's share calls on to the native side, either as named messages through Sdk or as
 * listener changes in ShareMgr. Each public call goes through Switched first, so the native side
 * gets a freshly computed share switch before the request itself.
 */
#include "sdk/share/SdkShare.h"

#include <nlohmann/json.hpp>

#include "sdk/bridge/Sdk.h"

namespace Quarn {

ShareMgr& SdkShare::Switched() {
    ShareMgr& mgr = ShareMgr::Instance();
    mgr.SetShareAppSwitch(ShareMgr::IsShareOpen());
    return mgr;
}

void SdkShare::CheckShare() {
    Switched();
    Sdk::On("CheckShare");
}

void SdkShare::EnterShare(int from) {
    Switched();
    Sdk::Jump("EnterShare", std::to_string(from));
}

void SdkShare::setMainGameAndBaseWithdrawThreshold(int mainGameID, double thresholdMoney, double money2Coin) {
    Switched();
    // An ordered_json keeps the keys in the order written here, where plain json would sort them
    // by name.
    const nlohmann::ordered_json value = {{"mainGameID", mainGameID}, {"thresholdMoney", thresholdMoney}, {"money2Coin", money2Coin}};
    Sdk::SetKeyVal("setMainGameAndBaseWithdrawThreshold", value.dump());
}

void SdkShare::setFissionGameWithIDs(const std::vector<int>& gameIDs) {
    Switched();
    // IDs 3 and 7 give {"gameIDs":[3,7]}.
    Sdk::SetKeyVal("setFissionGameWithIDs", nlohmann::json{{"gameIDs", gameIDs}}.dump());
}

void SdkShare::AddListener(const void* owner, ShareAction action) { Switched().AddShareListener(owner, std::move(action)); }

void SdkShare::RemoveListener(const void* owner) { Switched().RemoveShareListener(owner); }

}  // namespace Quarn
