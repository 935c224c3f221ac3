#pragma once
// A rewarded-video placement. Its page (the dialog offering the video) is reported when shown and
// when the video is asked for; the position listens to its own advert events while a video runs.
#include "sdk/ad/AdPosition.h"
#include "sdk/bridge/BridgeTypes.h"

namespace Quarn {

class RewardAd : public AdPosition {
public:
    using AdPosition::AdPosition;

    std::string LogTag() const override { return MakeTag("RewardAd"); }

    // The offering dialog opened: report the page and preload.
    void PreShow(const AdEvent* adEvent);
    // Rewarded videos are not filtered. `reward` runs when the reward is earned, `failAction` when
    // the video fails.
    void Load2ShowRewardAd(const AdEvent* adEvent, Action reward, Action failAction);

private:
    void OnAdEvent(AdType type);

    bool _hasPerShow = false;
};

}  // namespace Quarn
