/*
 * Shows or hides the banner through the bridge, acting only on a change of state and requesting
 * the load once per object, at the first show the filters allow.
 */
#include "sdk/ad/BannerAd.h"

#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/SdkLog.h"

namespace Quarn {

void BannerAd::SetVisible(bool visible, const AdEvent* adEvent) {
    if (visible == _hasVisible) {
        SdkLog::Log(LogTag(), "visible:", visible, ",hasVisible:", _hasVisible);
        return;
    }
    // A refused show leaves _hasVisible false, so the next request asks the filters again.
    if (!visible || !CheckFilter4Show()) {
        if (_hasVisible) Hide();
        return;
    }
    _hasVisible = true;
    // The host keeps a loaded banner; later shows only make it visible.
    if (!_hasLoading) {
        _hasLoading = true;
        const AdEvent event = EventWithKey(adEvent);
        Mgr::Instance().Load2ShowBanner(PositionId, &event);
    }
    Mgr::Instance().SetBannerVisible(true);
}

void BannerAd::Hide() {
    Mgr::Instance().SetBannerVisible(false);
    SdkLog::Log(LogTag(), "SetBannerVisible: false");
    _hasVisible = false;
}

}  // namespace Quarn
