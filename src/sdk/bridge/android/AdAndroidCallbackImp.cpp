/*
 * Turns host advert events into work for the main thread. Each On method drops events of other
 * positions, then posts the advert type together with a rule for which armed callback it may run.
 * On the main thread Take picks the callback and ends the arming, the callback runs, and after it
 * the manager's listeners hear the event. The armed state is touched only by Arm and Take, which
 * is why it needs no lock as long as both stay on the main thread.
 */
#include "sdk/bridge/android/AdAndroidCallbackImp.h"

#include <sstream>
#include <thread>

#include "engine/App.h"
#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/SdkLog.h"

namespace Quarn {
namespace {
std::string ThisThread() {
    std::ostringstream id;
    id << std::this_thread::get_id();
    return id.str();
}
}  // namespace

void AdAndroidCallbackImp::Arm(Action action, Action failAction, bool isReward) {
    action_ = std::move(action);
    failAction_ = std::move(failAction);
    isReward_ = isReward;
}

void AdAndroidCallbackImp::OnRewarded(int position) {
    if (position != Position) return;
    // Host threads go no further than logging and posting; reading action_ here would race with
    // Arm.
    SdkLog::Log("--OnRewarded,", position);
    Post(AdType::AdReward, Runs::ActionIfReward);
}

void AdAndroidCallbackImp::OnAdClosed(int position) {
    if (position != Position) return;
    SdkLog::Log("--OnAdClosed,", position, "--thread:", ThisThread());
    Post(AdType::AdClose, Runs::ActionIfNotReward);
}

void AdAndroidCallbackImp::OnAdFail(int position) {
    if (position != Position) return;
    SdkLog::Log("--OnAdFail,", position, "--thread:", ThisThread());
    Post(AdType::AdFail, Runs::FailAction);
}

void AdAndroidCallbackImp::OnAdClick(int position) {
    if (position != Position) return;
    SdkLog::Log("--OnAdClick,", position, "--thread:", ThisThread());
    Post(AdType::AdClick, Runs::Nothing);
}

void AdAndroidCallbackImp::OnAdShow(int position) {
    if (position != Position) return;
    SdkLog::Log("--OnAdShow,", position, "--thread:", ThisThread());
    Post(AdType::AdShow, Runs::Nothing);
}

// Main thread: the armed callback this event runs, if any; the arming ends with a reward, close or fail.
AdAndroidCallbackImp::Action AdAndroidCallbackImp::Take(Runs runs) {
    Action run;
    switch (runs) {
        // In a reward show the reward runs the action and clears it, so the close that follows
        // finds nothing and the action runs once.
        case Runs::ActionIfReward: if (isReward_) run = action_; break;
        case Runs::ActionIfNotReward: if (!isReward_) run = action_; break;
        case Runs::FailAction: run = failAction_; break;
        // Returns before the clearing below, because a click or a show event must leave the
        // callbacks armed for the close or reward still to come.
        case Runs::Nothing: return nullptr;
    }
    // Cleared before the caller runs the copy, so a callback that starts another show can arm this
    // object again without losing the new callbacks.
    action_ = nullptr;
    failAction_ = nullptr;
    return run;
}

// The type is captured now, so callbacks arriving together each post their own event.
void AdAndroidCallbackImp::Post(AdType type, Runs runs) {
    // Holding self keeps the object alive until the work has run; shared_from_this needs the
    // object to be owned by a shared_ptr already.
    engine::App::Current().dispatcher().Post([self = shared_from_this(), type, runs] {
        if (Action run = self->Take(runs)) run();
        Mgr::Instance().PostAdListener(self->Position, type);
    });
}

}  // namespace Quarn
