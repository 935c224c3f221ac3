/*
 * Reports the offering page and preloads, then runs a video whose own events drive the filters: a
 * show is recorded on AdShow, not when the video is requested.
 */
#include "sdk/ad/RewardAd.h"

#include "sdk/bridge/Mgr.h"

namespace Quarn {

void RewardAd::PreShow(const AdEvent* adEvent) {
    const AdEvent event = EventWithKey(adEvent);
    Mgr::Instance().AdPageShow(PositionId, &event);
    _hasPerShow = true;
    Mgr::Instance().LoadAd(PositionId);
}

void RewardAd::Load2ShowRewardAd(const AdEvent* adEvent, Action reward, Action failAction) {
    const AdEvent event = EventWithKey(adEvent);
    Mgr& mgr = Mgr::Instance();
    // One PreShow gives one click report; asking again without another PreShow still requests the
    // video but reports no click.
    if (_hasPerShow) {
        mgr.AdPageClick(PositionId, &event);
        _hasPerShow = false;
    }
    // Registered before the request, so an event raised during that call is heard.
    mgr.AddAdListener(PositionId, this, [this](AdType type) { OnAdEvent(type); });
    mgr.Load2ShowRewardAd(PositionId, &event, OrNothing(std::move(reward)), OrNothing(std::move(failAction)));
}

// The show moves the filters and today's count on; the video's end, whichever it is, ends the listening.
void RewardAd::OnAdEvent(AdType type) {
    switch (type) {
        case AdType::AdShow: OnFilterShow(); break;
        case AdType::AdReward:
        case AdType::AdClose:
        case AdType::AdFail: Mgr::Instance().RemoveAdListener(PositionId, this); break;
        case AdType::AdClick: break;
    }
}

}  // namespace Quarn
