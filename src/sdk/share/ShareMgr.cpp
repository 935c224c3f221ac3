/*
 * Stands between the native share programme and the game's listeners, which are held in a map by
 * owner. The native callback is registered with the first listener; from then on OnShareCallback
 * updates a cache, sends the switch again and calls a copy of the listener list. Listeners added
 * later catch up from the caches, and a change of the A/B values replays the cached state. The
 * share state passed on is the native flag combined with IsShareOpen.
 */
#include "sdk/share/ShareMgr.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "presenter/runtime/RunInstance.h"
#include "presenter/util/Util.h"
#include "sdk/ab/SdkAb.h"
#include "sdk/bridge/Mgr.h"

namespace Quarn {
namespace {

Master::RunInstance<ShareMgr> s_shareMgr;

template <class... Values>
void Log(const std::string& head, const Values&... values) {
    // Leaves before the values are turned into text, so a disabled log skips that work.
    if (!Master::Util::IsLog()) return;
    std::string line = head;
    // With no values the fold below is empty and this flag is not read. Otherwise it keeps the
    // comma off the first value, so a head of "x:" with 1 and 2 gives "x:1,2".
    [[maybe_unused]] bool first = true;
    ((line += first ? "" : ",", line += Master::Util::ToText(values), first = false), ...);
    engine::log::Write(engine::log::Level::Debug, line);
}

}  // namespace

ShareMgr& ShareMgr::Instance() {
    ShareMgr& mgr = s_shareMgr.Get();
    // Runs on each access; the flag in Init turns the repeats into no-ops.
    mgr.Init();
    return mgr;
}

bool ShareMgr::IsShareOpen() { return SdkAb::AllowGameFun() && !SdkAb::IsAuditMode(); }

// The switch depends on the money and audit A/B values: a change of either replays the state.
void ShareMgr::Init() {
    if (_isInit) return;
    // Set before the listeners are registered, so a nested call to Instance during registration
    // returns at once instead of registering twice.
    _isInit = true;
    for (const char* abName : {"eid", "audit_mode"}) {
        SdkAb::AddAbListener(abName, this, [this](bool) {
            // The new value itself is ignored, because the replay reads IsShareOpen again. Without
            // a map there is nobody to tell.
            if (!_shareCallbacks) return;
            std::vector<ShareAction> listeners;
            for (const auto& [owner, action] : *_shareCallbacks) listeners.push_back(action);
            for (const ShareAction& action : listeners) CacheCallStateChage(action);
        });
    }
}

void ShareMgr::SetShareAppSwitch(bool open) {
    // The native side gets the switch as the text "true" or "false".
    Mgr::Instance().SetKeyVal("ShareAppSwitch", open ? "true" : "false");
    Log("Fission--SetShareAppSwitch:", open);
    Log("Fission--网赚\\游戏币开关:", SdkAb::AllowGameFun());
    Log("Fission--审核模式:", SdkAb::IsAuditMode());
}

void ShareMgr::AddShareListener(const void* owner, ShareAction action) {
    Log("Fission--AddShareListener");
    if (!_shareCallbacks) {
        // The map is created once and not reset, even when the last listener leaves, so the native
        // callback is registered a single time. This first listener gets no replays, as the caches
        // are filled by that callback.
        _shareCallbacks.emplace();
        Mgr::Instance().SetFissionListener([this](ShareType shareType, int rewardType, double rewardVal, int animType,
                                                  bool shareSwitchOpen, bool crossSwitchOpen, double withdrawBalance) {
            OnShareCallback(shareType, rewardType, rewardVal, animType, shareSwitchOpen, crossSwitchOpen,
                            withdrawBalance);
        });
        (*_shareCallbacks)[owner] = std::move(action);
        return;
    }
    // A second action for the same owner is dropped and the first one stays; to replace it, remove
    // the owner first.
    if (_shareCallbacks->contains(owner)) return;
    // A copy: the replays may change the listeners.
    const ShareAction added = (*_shareCallbacks)[owner] = std::move(action);
    CacheCallStateChage(added);
    CacheCallIconAnim(added);
    CacheCallRewardAnim(added);
}

void ShareMgr::RemoveShareListener(const void* owner) {
    if (_shareCallbacks) _shareCallbacks->erase(owner);
}

void ShareMgr::OnShareCallback(ShareType shareType, int rewardType, double rewardVal, int animType,
                               bool shareSwitchOpen, bool crossSwitchOpen, double withdrawBalance) {
    switch (shareType) {
        case ShareType::StateChage:
            _stateChageCache = StateChageCache{shareSwitchOpen, crossSwitchOpen, withdrawBalance};
            Log("Fission--OnShareCallback_StateChage:", shareSwitchOpen, crossSwitchOpen, withdrawBalance);
            break;
        case ShareType::IconAnim:
            _iconAnimCache = IconAnimCache{animType};
            Log("Fission--OnShareCallback_IconAnim:", animType);
            break;
        case ShareType::RewardAnim:
            // Kept only when nobody is there to show it; otherwise a later listener would show a
            // reward that was already delivered. A newer reward replaces a waiting one and starts
            // with _hasCall false.
            if (!_shareCallbacks || _shareCallbacks->empty()) _rewardAnimCache = RewardAnimCache{rewardType, rewardVal};
            Log("Fission--OnShareCallback_RewardAnim:", rewardType, rewardVal);
            break;
    }
    // Read once, so the switch sent to the native side and the flag given to the listeners agree
    // within this callback.
    const bool open = IsShareOpen();
    SetShareAppSwitch(open);
    if (!_shareCallbacks) return;
    // Copied first, since an action may add or remove listeners and so change the map during the
    // walk.
    std::vector<ShareAction> listeners;
    for (const auto& [owner, action] : *_shareCallbacks) listeners.push_back(action);
    for (const ShareAction& action : listeners)
        action(shareType, rewardType, rewardVal, animType, shareSwitchOpen && open, crossSwitchOpen, withdrawBalance);
}

void ShareMgr::CacheCallStateChage(const ShareAction& action) const {
    if (!_stateChageCache) return;
    const StateChageCache& c = *_stateChageCache;
    Log("Fission--CacheCall_StateChage:", c._fissionSwitchOpenCache, c._crossSwitchOpenCache, c._withdrawBalanceCache);
    // The -1 values fill the arguments a state change does not use. IsShareOpen is read now rather
    // than cached: a cached true is reported as false once audit mode is on.
    action(ShareType::StateChage, -1, -1, -1, c._fissionSwitchOpenCache && IsShareOpen(), c._crossSwitchOpenCache,
           c._withdrawBalanceCache);
}

void ShareMgr::CacheCallIconAnim(const ShareAction& action) const {
    if (!_iconAnimCache) return;
    Log("Fission--CacheCall_IconAnim:", _iconAnimCache->_animTypeCache);
    // Nothing marks this as used, so each later listener gets the last icon animation, unlike a
    // reward.
    action(ShareType::IconAnim, -1, -1, _iconAnimCache->_animTypeCache, true, false, 0);
}

// A reward is shown once only, to the first listener that comes after it.
void ShareMgr::CacheCallRewardAnim(const ShareAction& action) {
    if (!_rewardAnimCache || _rewardAnimCache->_hasCall) return;
    // Marked before the call, so a listener added from inside the action cannot receive the same
    // reward again.
    _rewardAnimCache->_hasCall = true;
    Log("Fission--CacheCall_RewardAnim:", _rewardAnimCache->_rewardTypeCache, _rewardAnimCache->_rewardVal);
    action(ShareType::RewardAnim, _rewardAnimCache->_rewardTypeCache, _rewardAnimCache->_rewardVal, -1, true, false, 0);
}

}  // namespace Quarn
