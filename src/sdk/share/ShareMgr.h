#pragma once
// The refer-a-friend ("fission") programme run by the native side: the share switch sent to it, and
// its callbacks fanned out to the game's listeners. The last callback of each kind is kept, so a
// listener that comes later still learns the state.
#include <map>
#include <optional>

#include "sdk/bridge/BridgeTypes.h"

namespace Quarn {

class ShareMgr {
public:
    static ShareMgr& Instance();

    // Sends the share switch to the native side.
    void SetShareAppSwitch(bool open);
    void AddShareListener(const void* owner, ShareAction action);
    void RemoveShareListener(const void* owner);
    // A callback of the native side, on the main thread.
    void OnShareCallback(ShareType shareType, int rewardType, double rewardVal, int animType, bool shareSwitchOpen,
                         bool crossSwitchOpen, double withdrawBalance);

    // Money features on and audit mode off.
    static bool IsShareOpen();

private:
    struct StateChageCache {
        bool _fissionSwitchOpenCache = false;
        bool _crossSwitchOpenCache = false;
        double _withdrawBalanceCache = 0;
    };
    struct IconAnimCache {
        int _animTypeCache = 0;
    };
    struct RewardAnimCache {
        int _rewardTypeCache = 0;
        double _rewardVal = 0;
        bool _hasCall = false;
    };

    void Init();
    void CacheCallStateChage(const ShareAction& action) const;
    void CacheCallIconAnim(const ShareAction& action) const;
    void CacheCallRewardAnim(const ShareAction& action);

    std::optional<std::map<const void*, ShareAction>> _shareCallbacks;
    bool _isInit = false;
    std::optional<StateChageCache> _stateChageCache;
    std::optional<IconAnimCache> _iconAnimCache;
    std::optional<RewardAnimCache> _rewardAnimCache;
};

}  // namespace Quarn
