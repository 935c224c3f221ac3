#include "sdk/ad/AdFilterFirstNoShow.h"

#include "sdk/ad/AdPosition.h"
#include "sdk/ad/AdPrefs.h"
#include "sdk/bridge/SdkLog.h"

namespace Quarn {

// Every chance counts, even while the grace is off, so turning it on later does not restart it.
bool AdFilterFirstNoShow::Filter(const AdPosition& position) {
    _firstNoShowTimes = AbThreshold(_firstNoShowTimes);
    const int hadCheckTimes = AdPrefs::GetInt(GetRecordKey(), 0);
    AdPrefs::SetInt(GetRecordKey(), hadCheckTimes + 1);
    if (_firstNoShowTimes <= 0) {
        SdkLog::Log(position.LogTag(), "---AdFilterFirstNoShow:YES", "---target:0");
        return true;
    }
    const bool allow = hadCheckTimes + 1 > _firstNoShowTimes;
    SdkLog::Log(position.LogTag(), "---AdFilterFirstNoShow:", allow ? "YES" : "NO", "---hadCheckTimes:", hadCheckTimes,
                "---target:", _firstNoShowTimes);
    return allow;
}

void AdFilterFirstNoShow::Reset() {
    if (_needResetEverDay) AdPrefs::SetInt(GetRecordKey(), 0);
}

}  // namespace Quarn
