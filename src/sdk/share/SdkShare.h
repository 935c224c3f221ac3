#pragma once
// The game's entry points to the refer-a-friend programme; each first sends the share switch.
#include <string>
#include <vector>

#include "sdk/bridge/BridgeTypes.h"
#include "sdk/share/ShareMgr.h"

namespace Quarn {

class SdkShare {
public:
    static void CheckShare();
    static void EnterShare(int from);
    static void setMainGameAndBaseWithdrawThreshold(int mainGameID, double thresholdMoney, double money2Coin);
    static void setFissionGameWithIDs(const std::vector<int>& gameIDs);
    static void AddListener(const void* owner, ShareAction action);
    static void RemoveListener(const void* owner);

private:
    static ShareMgr& Switched();
};

}  // namespace Quarn
