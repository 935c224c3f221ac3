/*
 * Refuses the advert only when a callback is set and it answers true.
 */
#include "sdk/ad/AdFilterVip.h"

#include "sdk/ad/AdPosition.h"
#include "sdk/bridge/SdkLog.h"

namespace Quarn {

bool AdFilterVip::Filter(const AdPosition& position) {
    if (!_isVip || !_isVip()) return true;
    SdkLog::Log(position.LogTag(), "is VIP,cannot LoadAd/Show");
    return false;
}

}  // namespace Quarn
