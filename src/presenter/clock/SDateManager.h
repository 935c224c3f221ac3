#pragma once
// The game clock: a trusted current time in whole seconds since 1970-01-01 UTC, taken from the
// answers to its time requests and advanced once per second of real time. It derives offline time,
// the local midnight that starts the next game day and total play time, keeps a small record of them
// across runs, and calls the player runtime on every time change and new day. One per run of the app.
#include <cstdint>
#include <functional>
#include <string>

namespace Master {

class SDateManager {
public:
    // A record time that never held a real time; earlier times are rejected as invalid.
    static constexpr int64_t kUnsetTime = 1555100000;
    static constexpr const char* kSaveKey = "S_GameTimeData";

    struct GameTimeData {
        int64_t time = kUnsetTime;
        int64_t createTime = 0;
        int64_t playTime = 0;
        int64_t loginTime = 0;
        // The local midnight that ends the latest game day started: a clock set back and forward
        // again must not start that day a second time. 0 in records of older games.
        int64_t nextNewDay = 0;

        // "time,createTime,playTime,loginTime,nextNewDay" as UTF-8, Base64-encoded.
        std::string ToStoreText() const;
        // Text that cannot be read, has fewer than four fields, or a field outside 0 to the last second
        // of the year 9999, leaves the defaults; a record of four fields has no `nextNewDay`.
        static GameTimeData FromStoreText(const std::string& text);
    };

    static SDateManager& instance();

    int64_t countdownNewDay() const { return _countdownNewDay; }
    static bool requestTimeOk() { return instance()._requestTimeOk; }
    float playTime() const { return static_cast<float>(_data.playTime); }
    int64_t offlineTime() const { return _offlineTime; }

    void CheckInit();
    // The clock calls one function per slot: the player runtime's.
    void AddNewDayCallback(std::function<void()> callback) { _onNewDayCallback = std::move(callback); }
    void RemoveNewDayCallback() { _onNewDayCallback = nullptr; }
    void AddTimeUpdateCallback(std::function<void(int64_t)> callback) { _onTimeUpdateCallback = std::move(callback); }
    void RemoveTimeUpdateCallback() { _onTimeUpdateCallback = nullptr; }
    void AddRequestServerTimeImpl(std::function<void()> impl) { _requestServerTimeImpl = std::move(impl); }
    void RemoveRequestServerTimeImpl() { _requestServerTimeImpl = nullptr; }

    // Counts real time; runs at most one second tick per frame.
    void Update();
    // 0 means no time yet; the next request follows on schedule.
    void OnTimeResponse(int64_t timeStampSeconds);
    // Forgets the current time and asks again at once.
    void EnterForeground();
    void OnNewDay();
    // The first local midnight strictly after `secondTick`, in the zone's standard time.
    static int64_t GetNextNewDayWithLocalTime(int64_t secondTick);
    float CalcRequestTimeInterval() const;

private:
    void SecondTick();
    void RequestTime();
    void SetCurrentTime(int64_t time);
    void SaveData();
    void LoadData();

    bool _requestTimeOk = false;
    int64_t _curTime = 0;
    bool _isInit = false;
    GameTimeData _data;
    int64_t _lastSaveTime = 0;
    int64_t _nextNewDay = 0;
    int _requestCount = 0;
    int64_t _offlineTime = 0;
    bool _isDirty = false;
    int _saveInterval = 0;
    float _requestPassTime = 0;
    float _requestInterval = 0;
    std::function<void(int64_t)> _onTimeUpdateCallback;
    std::function<void()> _onNewDayCallback;
    std::function<void()> _requestServerTimeImpl;
    int64_t _countdownNewDay = 0;
    float _secondTickInterval = 0;
};

}  // namespace Master
