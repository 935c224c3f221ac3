#pragma once
// The player runtime: boots the presenter framework (option store, game clock, the "[GPlayer]"
// object that carries its frame loop), creates and initialises the presenters by priority, and
// drives them every frame, every second of game time, on a new day and when offline time is known.
// It also holds the run's running/paused state, the global timer list and its own listener.
// One per run of the app; the static members reach the current run's.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "presenter/runtime/ISRemoveAbleContainer.h"
#include "presenter/runtime/SEventDispatch.h"
#include "presenter/runtime/SPresenter.h"
#include "presenter/runtime/STimer.h"

namespace Master {

class SPlayer {
public:
    enum class EventType { OnGameInitFinish = 0, OnSecondTick = 1, OnRunningChange = 2, OnUpdate = 3, OnNewDay = 4 };

    class Listener : public SEventDispatch<EventType> {
    public:
        // Once the game has finished initialising, the callback runs at once and is not kept.
        void OnGameInitFinish(const void* objKey, Action callback);
        void OnSecondTick(const void* objKey, Action callback) { Add(objKey, EventType::OnSecondTick, std::move(callback)); }
        void OnRunningChange(const void* objKey, Action callback) { Add(objKey, EventType::OnRunningChange, std::move(callback)); }
        void OnUpdate(const void* objKey, Action callback) { Add(objKey, EventType::OnUpdate, std::move(callback)); }
        void OnNewDay(const void* objKey, Action callback) { Add(objKey, EventType::OnNewDay, std::move(callback)); }
    };

    using UpdateCallback = std::function<void()>;

    // Where network time comes from; the native bridge plugs in here. With nothing plugged in,
    // network time is not known yet and time requests are answered with 0.
    struct NetworkTime {
        std::function<bool()> HadInitNtpTime;
        std::function<int64_t()> GetCurrentNtpTime;  // milliseconds since 1970-01-01 UTC
    };

    class SPlayerComponent;

    SPlayer() = default;
    virtual ~SPlayer() = default;
    SPlayer(const SPlayer&) = delete;
    SPlayer& operator=(const SPlayer&) = delete;

    static SPlayer& instance();

    // Boots the framework; only the first call of a run acts.
    void CheckInit();
    void OnEnterMainScene();
    // The frame step; nothing before CheckInit.
    virtual void Update();
    // Called by the game clock.
    virtual void OnTimeUpdate(int64_t time);
    virtual void OnNewDay();
    virtual void RequestServerTime();
    virtual void ResponseServerTime(int64_t time);
    virtual void OnGameInitFinish();
    bool isInitValid() const { return _isInit; }

    // From "[GPlayer]"'s behaviour.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    // The presenter classes of the program, in the order discovery takes them (for equal priorities,
    // the order they are initialised in); start-up registers them, one line each, before CheckInit:
    // RewardPresenter, AdSdkPresenter, RedeemPresenter, SkinChipPresenter, EvaluatePresenter,
    // CoreDataPresenter. Registering a class twice keeps the first place.
    template <class T>
    static void RegisterPresenterClass();
    static void LoadAllPresenter();
    template <class T>
    static T* AddPresenter(std::unique_ptr<T> presenter);
    // The presenter of exactly class T, created and registered if there is none; nullptr (and an
    // error line) when that fails.
    template <class T>
    static T* GetPresenter();
    static bool HasPresenter(const std::type_info& type);

    static bool IsEmptyPackage() { return instance()._isEmptyPackage; }
    static void SetIsEmptyPackage(bool value) { instance()._isEmptyPackage = value; }
    static STimer& timer() { return instance()._timer; }
    static Listener& listener() { return instance()._listener; }
    static int64_t curTime() { return instance()._curTime; }
    static bool useNetworkTime() { return instance()._useNetworkTime; }
    static void SetUseNetworkTime(bool value) { instance()._useNetworkTime = value; }
    static void SetNetworkTime(NetworkTime source) { instance()._networkTime = std::move(source); }

    // One callback per owner: adding again moves it to the end of the chain.
    static void AddUpdate(const void* objKey, UpdateCallback update);
    static void RemoveUpdate(const void* objKey);
    // Drops the owner's callbacks from every presenter's listener and from the runtime's own.
    static void RemoveAllListener(const void* objKey);

    static bool isRunning();
    static void SetIsRunning(bool value);
    static void AddPauseGame();
    static void CostPauseGame();
    static bool isPauseGameOtherTag() { return instance()._isPauseGameOtherTag; }
    static void SetIsPauseGameOtherTag(bool value);
    static void UpdateRunningState();

    static bool isTimeOk();
    static float totalPlayTime();
    static float offlineTime();
    static int64_t countdownNewDay();

private:
    struct PresenterClass {
        const std::type_info* type;
        void (*load)();
    };
    static std::vector<PresenterClass>& PresenterClasses();

    template <class T>
    static ISRemoveAbleContainer* ListenerContainer(T& presenter);
    void Register(std::unique_ptr<SPresenter> presenter, ISRemoveAbleContainer* listener);
    SPresenter* FindPresenter(const std::type_info& type) const;
    template <class F>
    void ForEachPresenter(F&& f);
    void RunUpdateChain();
    void SecondTick();
    static void LogPresenterError(const char* step, const std::type_info& type, const std::exception& error);

    bool _isEmptyPackage = false;
    std::vector<std::unique_ptr<SPresenter>> s_presenters;
    std::vector<ISRemoveAbleContainer*> s_presenterListeners;
    STimer _timer;
    Listener _listener;
    int64_t _curTime = 0;
    int _pauseGame = 0;
    bool _isPauseGameOtherTag = false;
    bool _useNetworkTime = true;
    NetworkTime _networkTime;
    std::vector<std::pair<const void*, UpdateCallback>> s_updateCallback;
    bool _isRunning = true;
    int _runningState = 1;

    bool _isInit = false;
    float _secondTickInterval = 0;
    bool _isGameInitFinish = false;
    bool _isInitAllPresenter = false;
};

template <class T>
void SPlayer::RegisterPresenterClass() {
    static_assert(std::is_base_of_v<SPresenter, T>, "a presenter class derives from SPresenter");
    auto& classes = PresenterClasses();
    if (std::none_of(classes.begin(), classes.end(), [](const PresenterClass& c) { return *c.type == typeid(T); }))
        classes.push_back({&typeid(T), [] { AddPresenter(std::make_unique<T>()); }});
}

template <class T>
T* SPlayer::AddPresenter(std::unique_ptr<T> presenter) {
    T* added = presenter.get();
    instance().Register(std::move(presenter), ListenerContainer(*added));
    return added;
}

template <class T>
T* SPlayer::GetPresenter() {
    try {
        if (SPresenter* found = instance().FindPresenter(typeid(T))) return static_cast<T*>(found);
        return AddPresenter(std::make_unique<T>());
    } catch (const std::exception& error) {
        LogPresenterError("GetPresenter", typeid(T), error);
        return nullptr;
    }
}

// By index: a presenter created by another's hook joins the list without invalidating the walk.
template <class F>
void SPlayer::ForEachPresenter(F&& f) {
    for (std::size_t i = 0; i < s_presenters.size(); ++i) f(*s_presenters[i]);
}

// A presenter's `listener` (a getter first, else a field) joins RemoveAllListener when it is a
// remove-able container.
template <class T>
ISRemoveAbleContainer* SPlayer::ListenerContainer(T& presenter) {
    auto container = [](auto& value) -> ISRemoveAbleContainer* {
        if constexpr (std::is_convertible_v<decltype(&value), ISRemoveAbleContainer*>) return &value;
        else return nullptr;
    };
    if constexpr (requires { presenter.listener(); }) return container(presenter.listener());
    else if constexpr (requires { presenter.listener; }) return container(presenter.listener);
    else return nullptr;
}

}  // namespace Master
