// Showing adverts: rewarded videos from request to reward, interstitials through their filters.
#include "presenter/option/SDataManager.h"
#include "presenter/util/Util.h"
#include "sdk/ad/AdSdkPresenter.h"
#include "sdk/ad/FullAd.h"
#include "sdk/ad/OpenAd.h"
#include "sdk/ad/RewardAd.h"

namespace Quarn {

void AdSdkPresenter::PreShow(SdkIdentify adkey, const AdEvent* adEvent) {
    if (auto* reward = dynamic_cast<RewardAd*>(GetPosition(adkey))) reward->PreShow(adEvent);
}

void AdSdkPresenter::CheckShowReward(SdkIdentify adkey, Action rewardAction, Action failAction, const AdEvent* adEvent) {
    auto* reward = dynamic_cast<RewardAd*>(GetPosition(adkey));
    if (!reward) return;
    if (Master::Util::IsTestMode() && Test_FREE_VIDEO) {
        OnAdReward(rewardAction, adkey);
        return;
    }
    reward->Load2ShowRewardAd(
        adEvent, [this, rewardAction = std::move(rewardAction), adkey] { OnAdReward(rewardAction, adkey); },
        std::move(failAction));
}

// A free interstitial of the test panel counts as shown but reports that nothing was, so the caller
// does not wait for a close.
bool AdSdkPresenter::CheckShowFull(SdkIdentify adkey, Action closeAction, const AdEvent* adEvent) {
    AdPosition* position = GetPosition(adkey);
    if (!position) return false;
    if (Master::Util::IsTestMode() && Test_FREE_FULL) {
        AddFullCount();
        return false;
    }
    bool shown = false;
    if (auto* full = dynamic_cast<FullAd*>(position)) shown = full->CheckShow(std::move(closeAction), adEvent);
    else if (auto* open = dynamic_cast<OpenAd*>(position)) shown = open->CheckShow(std::move(closeAction), adEvent);
    if (shown) AddFullCount();
    return shown;
}

// The video's count and what it pays (a booking, a revive) are one action: a video is never counted
// without its reward, nor paid without its count.
void AdSdkPresenter::OnAdReward(const Action& rewardAction, SdkIdentify adkey) {
    const Master::SActionHold action = Master::SDataManager::BeginAction();
    if (rewardAction) rewardAction();
    AddRealCount(adkey);
    listener.EmitVideoAdReward(adkey);
}

}  // namespace Quarn
