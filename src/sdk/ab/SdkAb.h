#pragma once
// The switches the native side feeds directly: the money features (allow-game-fun), audit mode and
// the rating prompt, and the A/B listener registration for the rest of the game.
#include <string>

#include "sdk/bridge/BridgeTypes.h"
#include "sdk/bridge/Mgr.h"

namespace Quarn {

class SdkAb {
public:
    // Once per run, from Sdk::OnGameInit: computes the money switch and recomputes it on every
    // A/B success of "eid".
    static void OnGameInit();
    static void UpdateAllowGameFun();
    // The money switch: off hides every cash-like feature.
    static bool AllowGameFun();
    // True when there is no audit A/B content at all.
    static bool IsAuditMode();
    static bool IsRateOpen();

    template <class T>
    static T GetFunAb(const std::string& serverName, const std::string& key, const T& defaultValue) {
        return Mgr::Instance().GetAb<T>(serverName, key, defaultValue);
    }
    // One action per owner and A/B name.
    static void AddAbListener(const std::string& serverName, const void* owner, AbAction action);
    static void RemoveAbListener(const std::string& serverName, const void* owner);
};

}  // namespace Quarn
