#include "presenter/runtime/SPlayer.h"

#include "engine/App.h"
#include "engine/Time.h"
#include "presenter/audio/SAudioManager.h"
#include "presenter/audio/SVibrationManager.h"
#include "presenter/clock/SDateManager.h"
#include "presenter/option/SDataManager.h"
#include "presenter/runtime/RunInstance.h"
#include "presenter/runtime/SPlayerComponent.h"
#include "presenter/tween_action/tw.h"
#include "tween/Tween.h"
#include "ui/UIConfig.h"

namespace Master {
namespace {
RunInstance<SPlayer> s_instance;

constexpr int kTweenCapacity = 750;
constexpr int kSequenceCapacity = 300;
}  // namespace

SPlayer& SPlayer::instance() { return s_instance.Get(); }

void SPlayer::CheckInit() {
    if (_isInit) return;
    _isInit = true;
    // Stack traces, screen sleep and the frame rate are the engine's own on desktop; the main-thread
    // dispatcher is the app's.
    ui::UIConfig::modalLayerColor = {0, 0, 0, 0.6f};

    SDataManager::instance().CheckInit();
    SDateManager& clock = SDateManager::instance();
    clock.CheckInit();
    clock.AddNewDayCallback([this] { OnNewDay(); });
    clock.AddTimeUpdateCallback([this](int64_t time) { OnTimeUpdate(time); });
    clock.AddRequestServerTimeImpl([this] { RequestServerTime(); });

    engine::SceneManager& scenes = engine::App::Current().scenes();
    engine::GameObject& object = scenes.CreateGameObject("[GPlayer]");
    scenes.DontDestroyOnLoad(object);
    object.AddComponent<SPlayerComponent>(this);
    object.AddComponent<SAudioManager>();
    object.AddComponent<SVibrationManager>();

    tween::Package::SetCapacity(kTweenCapacity, kSequenceCapacity);
    LoadAllPresenter();
    ForEachPresenter([](SPresenter& p) { p.OnAwake(); });
    ForEachPresenter([](SPresenter& p) { p.OnInit(); });
    ForEachPresenter([](SPresenter& p) { p.OnEnter(); });
    _isInitAllPresenter = true;
}

void SPlayer::OnEnterMainScene() {
    ForEachPresenter([](SPresenter& p) { p.OnEnterMainScene(); });
}

void SPlayer::Update() {
    if (!_isInit) return;
    const float dt = engine::Time::deltaTime();
    _secondTickInterval += dt;
    _timer.Update(dt);
    RunUpdateChain();
    _listener.EmitEvent(EventType::OnUpdate);
    ForEachPresenter([dt](SPresenter& p) { p.Update(dt); });
    SDateManager::instance().Update();
    SecondTick();
    SDataManager::instance().Update();
    // Manual tween actions freeze while the game is switched off.
    if (_isRunning) tw::UpdateTweenX(dt);
}

// At most one per frame: a long frame leaves its excess to the following frames.
void SPlayer::SecondTick() {
    if (_secondTickInterval < 1) return;
    _secondTickInterval -= 1;
    if (_isInitAllPresenter) ForEachPresenter([](SPresenter& p) { p.OnSecondTick(); });
    _listener.EmitEvent(EventType::OnSecondTick);
}

// Like a delegate chain: the callbacks called this frame are those held when the frame's call began.
void SPlayer::RunUpdateChain() {
    if (s_updateCallback.empty()) return;
    auto chain = s_updateCallback;
    for (auto& [objKey, update] : chain) update();
}

void SPlayer::OnGameInitFinish() {
    _isGameInitFinish = true;
    _listener.EmitEvent(EventType::OnGameInitFinish);
}

void SPlayer::OnApplicationPause(bool paused) {
    if (paused) return;
    SDataManager::instance().SaveAllDataOnFrame();
    SDateManager::instance().EnterForeground();
}

// The process ends after this: the records are written and the store committed now, not at a next
// store update that will never come.
void SPlayer::OnApplicationQuit() { SDataManager::instance().SaveOnQuit(); }

void SPlayer::Listener::OnGameInitFinish(const void* objKey, Action callback) {
    if (SPlayer::instance()._isGameInitFinish) {
        callback();
        return;
    }
    Add(objKey, EventType::OnGameInitFinish, std::move(callback));
}

void SPlayer::AddUpdate(const void* objKey, UpdateCallback update) {
    if (!update) return;
    RemoveUpdate(objKey);
    instance().s_updateCallback.emplace_back(objKey, std::move(update));
}

void SPlayer::RemoveUpdate(const void* objKey) {
    std::erase_if(instance().s_updateCallback, [objKey](const auto& entry) { return entry.first == objKey; });
}

void SPlayer::RemoveAllListener(const void* objKey) {
    SPlayer& player = instance();
    for (ISRemoveAbleContainer* container : player.s_presenterListeners) container->Remove(objKey);
    player._listener.Remove(objKey);
}

}  // namespace Master
