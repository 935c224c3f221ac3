#pragma once
// The share callback: each host report updates the last values and hands all of them, on the main
// thread, to the share action with the kind of report.
#include <mutex>
#include <string>

#include "sdk/bridge/BridgeTypes.h"

namespace Quarn {

class ShareAndroidCallbackImpl {
public:
    ShareAndroidCallbackImpl(std::string interfaceName, ShareAction shareAction)
        : InterfaceName(std::move(interfaceName)), _shareAction(std::move(shareAction)) {}

    // The host interface, from any thread.
    void ShowFissionRewardAnimation(int rewardType, double rewardVal);
    void ShowIconAnimation(int animType);
    void OnFissionSwitchStateChange(bool shareSwitchOpen, bool crossSwitchOpen, double withdrawBalance);

    const std::string InterfaceName;  // the host interface it implements

private:
    struct Values {
        int _rewardType = 0;
        double _rewardVal = 0;
        int _animType = 0;
        bool _fissionSwitchOpen = false;
        bool _crossSwitchOpen = false;
        double _withdrawBalance = 0;
    };
    // Posts the values as they are after `update`, so later reports cannot change what this one sends.
    template <class F>
    void Report(ShareType type, F update);

    const ShareAction _shareAction;
    std::mutex mutex_;
    Values values_;
};

}  // namespace Quarn
