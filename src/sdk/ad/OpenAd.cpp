#include "sdk/ad/OpenAd.h"

#include "sdk/bridge/Mgr.h"

namespace Quarn {

void OpenAd::PreShow() {
    _hasLoadOpen = CheckFilter4Load();
    if (_hasLoadOpen) Mgr::Instance().LoadAd(PositionId);
}

// A show uses up the preload: the filters must allow the next one again.
bool OpenAd::CheckShow(Action closeAction, const AdEvent* adEvent) {
    if (!_hasLoadOpen) return false;
    const AdEvent event = EventWithKey(adEvent);
    if (!Mgr::Instance().ShowOpenAd(PositionId, &event, OrNothing(std::move(closeAction)))) return false;
    _hasLoadOpen = false;
    OnFilterShow();
    return true;
}

}  // namespace Quarn
