#pragma once
// An interstitial placement.
#include "sdk/ad/AdPosition.h"

namespace Quarn {

class FullAd : public AdPosition {
public:
    using AdPosition::AdPosition;

    std::string LogTag() const override { return MakeTag("FullAd"); }

    // Asks the filters, then the host; true when the host accepted to show it. On the phone
    // `closeAction` runs when the advert closes, and only if one was cached at the call.
    bool CheckShow(Action closeAction, const AdEvent* adEvent);
};

}  // namespace Quarn
