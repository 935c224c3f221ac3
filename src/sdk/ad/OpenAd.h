#pragma once
// The app-open advert: its filters are asked when it is preloaded, and it may show only after a
// preload they allowed.
#include "sdk/ad/AdPosition.h"

namespace Quarn {

class OpenAd : public AdPosition {
public:
    using AdPosition::AdPosition;

    std::string LogTag() const override { return MakeTag("OpenAd"); }
    void Preload() override { PreShow(); }
    bool CheckFilter4Load() override { return CheckFilter4Show(); }

    void PreShow();
    // True when the host showed it.
    bool CheckShow(Action closeAction, const AdEvent* adEvent);

private:
    bool _hasLoadOpen = false;
};

}  // namespace Quarn
