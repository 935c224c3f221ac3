#include "presenter/runtime/SPlayer.h"

#include <string>

#include "engine/Log.h"
#include "presenter/clock/SDateManager.h"
#include "presenter/util/Util.h"

namespace Master {
namespace {
// Offline times up to this many seconds are the gaps of a running game, not time away.
constexpr int64_t kOfflineTickThreshold = 10;
}  // namespace

void SPlayer::OnTimeUpdate(int64_t time) {
    _curTime = time;
    const int64_t offline = SDateManager::instance().offlineTime();
    if (offline > kOfflineTickThreshold && _isInitAllPresenter)
        ForEachPresenter([offline](SPresenter& p) { p.OnOfflineTimeTick(offline); });
}

void SPlayer::OnNewDay() {
    if (Util::IsLog()) engine::log::Write(engine::log::Level::Debug, "Player:on new day:" + std::to_string(_curTime));
    ForEachPresenter([](SPresenter& p) { p.OnNewDay(); });
    _listener.EmitEvent(EventType::OnNewDay);
}

// Answered at once: 0 while network time is not known yet, and the clock asks again later.
void SPlayer::RequestServerTime() {
    int64_t time = 0;
    if (!_useNetworkTime) time = Util::localTimeStamp();
    else if (_networkTime.HadInitNtpTime && _networkTime.HadInitNtpTime()) time = _networkTime.GetCurrentNtpTime() / 1000;
    ResponseServerTime(time);
}

void SPlayer::ResponseServerTime(int64_t time) { SDateManager::instance().OnTimeResponse(time); }

bool SPlayer::isTimeOk() { return curTime() >= 1 && SDateManager::requestTimeOk(); }
float SPlayer::totalPlayTime() { return SDateManager::instance().playTime(); }
float SPlayer::offlineTime() { return static_cast<float>(SDateManager::instance().offlineTime()); }
int64_t SPlayer::countdownNewDay() { return SDateManager::instance().countdownNewDay(); }

}  // namespace Master
