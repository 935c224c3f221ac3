/*
 * Merges the host's share reports into one set of values and sends a full snapshot with each. The
 * three public methods differ only in the fields they change and the type they pass to Report.
 */
#include "sdk/bridge/android/ShareAndroidCallbackImpl.h"

#include "engine/App.h"

namespace Quarn {

// Defined here rather than in the header, since only the methods below use it.
template <class F>
void ShareAndroidCallbackImpl::Report(ShareType type, F update) {
    Values now;
    {
        std::lock_guard lock(mutex_);
        // Only the reported fields change: after a reward of type 1 and value 2.5, icon animation
        // 3 is sent as 1, 2.5 and 3 together.
        update(values_);
        now = values_;
    }
    // Posted after the lock is released, with copies of the action and values, so the work needs
    // neither the mutex nor this object.
    engine::App::Current().dispatcher().Post([action = _shareAction, type, now] {
        action(type, now._rewardType, now._rewardVal, now._animType, now._fissionSwitchOpen, now._crossSwitchOpen,
               now._withdrawBalance);
    });
}

void ShareAndroidCallbackImpl::ShowFissionRewardAnimation(int rewardType, double rewardVal) {
    Report(ShareType::RewardAnim, [&](Values& v) {
        v._rewardType = rewardType;
        v._rewardVal = rewardVal;
    });
}

void ShareAndroidCallbackImpl::ShowIconAnimation(int animType) {
    Report(ShareType::IconAnim, [&](Values& v) { v._animType = animType; });
}

void ShareAndroidCallbackImpl::OnFissionSwitchStateChange(bool shareSwitchOpen, bool crossSwitchOpen,
                                                          double withdrawBalance) {
    Report(ShareType::StateChage, [&](Values& v) {
        v._fissionSwitchOpen = shareSwitchOpen;
        v._crossSwitchOpen = crossSwitchOpen;
        v._withdrawBalance = withdrawBalance;
    });
}

}  // namespace Quarn
