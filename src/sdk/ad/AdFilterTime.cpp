#include "sdk/ad/AdFilterTime.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "presenter/util/Util.h"
#include "sdk/ad/AdPosition.h"
#include "sdk/ad/AdPrefs.h"
#include "sdk/bridge/SdkLog.h"

namespace Quarn {
namespace {

// A record that is not a number counts as never shown.
int64_t LastShowMillis(const std::string& text) {
    int64_t millis = 0;
    std::from_chars(text.data(), text.data() + text.size(), millis);
    return millis;
}

}  // namespace

// The distance either way: a clock set back must not lock the advert out until it catches up.
bool AdFilterTime::Filter(const AdPosition& position) {
    _intervalTime = AbThreshold(_intervalTime);
    if (_intervalTime <= 0) {
        SdkLog::Log(position.LogTag(), "---AdFilterTime:YES", "---target:0");
        return true;
    }
    const int64_t last = LastShowMillis(AdPrefs::GetString(GetRecordKey(), "0"));
    const int64_t elapsed = std::llabs(Master::Util::localTimeStampMill() - last);
    const bool allow = int64_t{_intervalTime} * 1000 <= elapsed;
    SdkLog::Log(position.LogTag(), "---AdFilterTime:", allow ? "YES" : "NO", "---hasTime:", elapsed / 1000, "'s",
                "---target：", _intervalTime);
    return allow;
}

void AdFilterTime::OnShow(const AdPosition& position) {
    AdPrefs::SetString(GetRecordKey(), std::to_string(Master::Util::localTimeStampMill()));
    SdkLog::Log(position.LogTag(), "AdFilterTime:,OnShow()");
}

void AdFilterTime::Reset() {
    if (_needResetEverDay) AdPrefs::SetString(GetRecordKey(), "0");
}

}  // namespace Quarn
