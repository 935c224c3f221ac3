#pragma once
// The advert callback of one position. The host calls it on its own threads; it only checks the
// position and posts the work to the main thread, where the armed callbacks run and the position's
// listeners hear the event.
#include <functional>
#include <memory>
#include <string>

#include "sdk/bridge/BridgeTypes.h"

namespace Quarn {

class AdAndroidCallbackImp : public std::enable_shared_from_this<AdAndroidCallbackImp> {
public:
    using Action = std::function<void()>;

    AdAndroidCallbackImp(std::string interfaceName, int position)
        : InterfaceName(std::move(interfaceName)), Position(position) {}

    const std::string InterfaceName;  // the host interface it implements
    const int Position;

    // Main thread: what the next reward, close or fail runs. A new show replaces an unfinished one's.
    void Arm(Action action, Action failAction, bool isReward);

    // The host interface, from any thread.
    void OnRewarded(int position);
    void OnAdClosed(int position);
    void OnAdFail(int position);
    void OnAdClick(int position);
    void OnAdShow(int position);

private:
    enum class Runs { ActionIfReward, ActionIfNotReward, FailAction, Nothing };
    // Posts to the main thread: the callback it runs, then the event to the listeners.
    void Post(AdType type, Runs runs);
    Action Take(Runs runs);

    Action action_;
    Action failAction_;
    bool isReward_ = false;
};

}  // namespace Quarn
