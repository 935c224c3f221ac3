#pragma once
// A banner placement: loaded once, then only shown or hidden.
#include "sdk/ad/AdPosition.h"

namespace Quarn {

class BannerAd : public AdPosition {
public:
    using AdPosition::AdPosition;

    std::string LogTag() const override { return MakeTag("BannerAd"); }

    void SetVisible(bool visible, const AdEvent* adEvent);

private:
    void Hide();

    bool _hasLoading = false;
    bool _hasVisible = false;
};

}  // namespace Quarn
