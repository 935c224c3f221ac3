/*
 * Spaces shows by counting refused chances in one stored number, which Filter raises and OnShow
 * puts back to 0.
 */
#include "sdk/ad/AdFilterCount.h"

#include "sdk/ad/AdPosition.h"
#include "sdk/ad/AdPrefs.h"
#include "sdk/bridge/SdkLog.h"

namespace Quarn {
namespace {
constexpr int kNeverShown = -1;
}  // namespace

bool AdFilterCount::Filter(const AdPosition& position) {
    // The result is stored, so the latest A/B value becomes the fallback of the next call.
    _intervalCount = AbThreshold(_intervalCount);
    if (_intervalCount <= 0) {
        SdkLog::Log(position.LogTag(), "---AdFilterCount:YES", "---target:0");
        return true;
    }
    const int hasCount = AdPrefs::GetInt(GetRecordKey(), kNeverShown);
    if (hasCount == kNeverShown) {
        SdkLog::Log(position.LogTag(), "---AdFilterCount:", "YES(Never)", "---target:", _intervalCount);
        return true;
    }
    // With a target of 3, records 0, 1 and 2 refuse and the fourth chance passes. The record then
    // stays at 3, so chances keep passing until OnShow.
    const bool allow = hasCount >= _intervalCount;
    if (!allow) AdPrefs::SetInt(GetRecordKey(), hasCount + 1);
    SdkLog::Log(position.LogTag(), "---AdFilterCount:", allow ? "YES" : "NO", "---hasCount:", hasCount, "---target:",
                _intervalCount);
    return allow;
}

void AdFilterCount::OnShow(const AdPosition& position) {
    AdPrefs::SetInt(GetRecordKey(), 0);
    SdkLog::Log(position.LogTag(), "AdFilterCount:OnShow()");
}

void AdFilterCount::Reset() {
    if (_needResetEverDay) AdPrefs::SetInt(GetRecordKey(), kNeverShown);
}

}  // namespace Quarn
