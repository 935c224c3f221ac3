/*
 * Runs one interstitial attempt: filters, then host, then the filters' record, which moves on only
 * when the host accepted.
 */
#include "sdk/ad/FullAd.h"

#include "sdk/bridge/Mgr.h"

namespace Quarn {

bool FullAd::CheckShow(Action closeAction, const AdEvent* adEvent) {
    if (!CheckFilter4Show()) return false;
    const AdEvent event = EventWithKey(adEvent);
    if (!Mgr::Instance().Load2ShowAd(PositionId, &event, OrNothing(std::move(closeAction)))) return false;
    OnFilterShow();
    return true;
}

}  // namespace Quarn
