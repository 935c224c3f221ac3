/*
 * Keeps the game's current second by counting frame time between answers from an outside time
 * source. Update gathers real time and runs SecondTick, which advances the clock, sends requests
 * at a growing interval and saves changes; answers come back through OnTimeResponse. Both paths
 * meet in SetCurrentTime, which refuses to go backwards, measures the time away, detects a new day
 * and calls the callbacks. CheckInit has to run first, because it loads the record and sets the
 * midnight that SetCurrentTime compares against.
 */
#include "presenter/clock/SDateManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/App.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "presenter/option/SDataManager.h"
#include "presenter/runtime/RunInstance.h"
#include "presenter/util/Util.h"

namespace Master {
namespace {
RunInstance<SDateManager> s_instance;

constexpr int64_t kDaySeconds = 86400;
// In seconds; an absence this long is also saved at once, not just logged.
constexpr int64_t kOfflineLogThreshold = 10;
constexpr float kMaxRequestInterval = 10;
// Added to the request count by the first good answer, so later requests wait the longest.
constexpr int kAnsweredRequestCount = 10;

engine::PlayerPrefs& Prefs() { return engine::App::Current().prefs(); }

void WriteDebug(const std::string& line) { engine::log::Write(engine::log::Level::Debug, line); }

// "yyyy/MM/dd/HH:mm:ss" in local time.
std::string LocalDateText(int64_t secondTick) {
    const std::chrono::local_seconds local = Util::TimeStampToDate(secondTick);
    const auto day = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{local - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d/%02u/%02u/%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

}  // namespace

SDateManager& SDateManager::instance() { return s_instance.Get(); }

void SDateManager::CheckInit() {
    if (_isInit) return;
    _isInit = true;
    LoadData();
    if (_data.createTime == 0) _data.createTime = Util::localTimeStamp();
    _lastSaveTime = _data.time;
    // The stored midnight wins when the clock was set back after that day had begun, so the day
    // does not fire again.
    _nextNewDay = std::max(GetNextNewDayWithLocalTime(_data.time), _data.nextNewDay);
    _requestPassTime = 0;
    // No request has been counted yet, so this is 0 and the first SecondTick sends one.
    _requestInterval = CalcRequestTimeInterval();
}

void SDateManager::LoadData() { _data = GameTimeData::FromStoreText(Prefs().GetString(kSaveKey)); }

void SDateManager::Update() {
    _secondTickInterval += engine::Time::unscaledDeltaTime();
    if (_secondTickInterval < 1) return;
    // Subtracting keeps the remainder: 1.25 leaves 0.25 towards the next tick, and a long frame of
    // 3.5 is caught up one tick per frame.
    _secondTickInterval -= 1;
    SecondTick();
}

// Without a time the clock stands still; requests go on for the whole run, also after good answers.
void SDateManager::SecondTick() {
    // Both checks are needed: an answer below kUnsetTime sets _requestTimeOk but leaves _curTime
    // at 0.
    if (_requestTimeOk && _curTime != 0) {
        _data.playTime += 1;
        SetCurrentTime(_curTime + 1);
    }
    _requestPassTime += 1;
    if (_requestPassTime >= _requestInterval) {
        _requestPassTime = 0;
        RequestTime();
        // Worked out after the request, so it includes the raised count and an answer given during
        // the call.
        _requestInterval = CalcRequestTimeInterval();
    }
    _saveInterval -= 1;
    if (_saveInterval <= 0 && _isDirty) {
        _saveInterval = 1;
        SaveData();
    }
}

// 0, then 1, 2, 3, 5, 8 and from then on 10 seconds. In floats, so a long run's count cannot overflow.
float SDateManager::CalcRequestTimeInterval() const {
    if (_requestCount == 0) return 0;
    const float count = static_cast<float>(_requestCount);
    // For the fourth request 4 * 4 * 0.3 + 1 = 5.8, floored to 5; the sixth gives 11.8 and is
    // capped at 10.
    return std::min(std::floor(count * count * 0.3f + 1.0f), kMaxRequestInterval);
}

void SDateManager::RequestTime() {
    _requestCount += 1;
    if (Util::IsLog())
        WriteDebug("DateManager->requestTime:" + std::to_string(_requestCount) + ", interval:" + Util::ToText(_requestInterval));
    if (_requestServerTimeImpl) _requestServerTimeImpl();
}

void SDateManager::OnTimeResponse(int64_t timeStampSeconds) {
    if (Util::IsLog())
        WriteDebug("DateManager->OnTimeResponse:" + std::to_string(timeStampSeconds) + ", curTime:" +
                   LocalDateText(timeStampSeconds) + ", nextNewDate:" + LocalDateText(_nextNewDay) +
                   ",ct:" + std::to_string(timeStampSeconds) + ", nt:" + std::to_string(_nextNewDay) +
                   ", requestCount:" + std::to_string(_requestCount));
    if (timeStampSeconds == 0) return;
    // An answer to the first request moves the count from 1 to 11, past this check, so later
    // answers add nothing more.
    if (_requestCount <= 9) _requestCount += kAnsweredRequestCount;
    // The next local second comes a full second after the answer.
    _secondTickInterval = 0;
    _requestTimeOk = true;
    SetCurrentTime(timeStampSeconds);
}

// However many days have passed, one new day fires, and the next is counted from now.
void SDateManager::SetCurrentTime(int64_t time) {
    if (time < kUnsetTime) return;
    if (_curTime != 0 && time < _curTime) return;
    bool storeNow = _curTime == 0;
    // A record that never held a time has no earlier save to measure from, so the offline time
    // comes out as 0.
    if (_data.time == kUnsetTime) _lastSaveTime = time;
    if (_data.createTime == 0) _data.createTime = _data.time;
    // With the last save at 1700000000 and an answer of 1700003600 this is 3600. The next second
    // overwrites it, so the callbacks below are the moment to read it.
    _offlineTime = time - _lastSaveTime;
    if (_offlineTime >= kOfflineLogThreshold) {
        storeNow = true;
        if (Util::IsLog()) WriteDebug("DateManager-> set offline time:" + std::to_string(_offlineTime));
    }
    _curTime = time;
    _data.time = time;
    _isDirty = true;
    // Reaching midnight exactly gives 0 and already counts as the new day.
    _countdownNewDay = _nextNewDay - time;
    if (_countdownNewDay > 0) {
        if (storeNow) SaveData();
        if (_onTimeUpdateCallback) _onTimeUpdateCallback(_curTime);
        return;
    }
    if (Util::IsLog())
        WriteDebug("DateManager->NewDay curTime:" + LocalDateText(_curTime) + ", nextNewDay:" + LocalDateText(_nextNewDay) +
                   ", offlineTime:" + std::to_string(_offlineTime));
    _nextNewDay = GetNextNewDayWithLocalTime(_curTime);
    _data.nextNewDay = _nextNewDay;
    _countdownNewDay = _nextNewDay - _curTime;
    if (Util::IsLog()) WriteDebug("DateManager->NextNewDay Time:" + LocalDateText(_nextNewDay));
    // The record holds the new midnight before either callback runs, and listeners get the new
    // time before the new day.
    SaveData();
    if (_onTimeUpdateCallback) _onTimeUpdateCallback(_curTime);
    OnNewDay();
}

void SDateManager::SaveData() {
    _lastSaveTime = _data.time;
    Prefs().SetString(kSaveKey, _data.ToStoreText());
    SDataManager::NeedFlushData();
    _isDirty = false;
    _saveInterval = 1;
}

// The first answer after this is taken even if it is earlier than the time held before.
void SDateManager::EnterForeground() {
    _requestCount = 0;
    // Zero lifts the no-going-back check for the next answer. _lastSaveTime and _nextNewDay stay,
    // so that answer still measures the absence and cannot repeat a day already started.
    _curTime = 0;
    _requestTimeOk = false;
    RequestTime();
}

void SDateManager::OnNewDay() {
    if (_onNewDayCallback) _onNewDayCallback();
}

int64_t SDateManager::GetNextNewDayWithLocalTime(int64_t secondTick) {
    const int64_t offset = engine::Device::StandardUtcOffsetSeconds();
    // Shifts to local time, rounds up to the next whole day and shifts back. With an offset of
    // 28800, 1700000000 falls in local day 19676, and day 19677 begins at 1700064000. That
    // midnight itself as input gives the one after it, 1700150400.
    return ((secondTick + offset) / kDaySeconds + 1) * kDaySeconds - offset;
}

}  // namespace Master
