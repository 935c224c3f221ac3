/*
 * Keeps the progress of one start-up as flags and counters shared by the timer jobs, the frame
 * update and the player's clicks. CheckFinishLoading sets _allowSwitchScene, Update sets
 * _isLoadSceneFinish, and the switch needs both. Apart from _hasFinishProgress and _agreeTicked,
 * the flags go from false to true once and stay there.
 */
#pragma once
// The loading scene's behaviour: starts the presenters, shows the bar and the consent line, loads
// the main scene in the background and lets it in once the minimum time is over and consent given.
#include <cstdint>
#include <memory>

#include "engine/Scene.h"
#include "presenter/runtime/STimer.h"
#include "tween/Tween.h"
#include "ui/UI.h"

namespace app {

inline constexpr const char* kLoadingScene = "LoadingScene";
inline constexpr const char* kMainScene = "MainScene";

class LoadingSceneUI final : public engine::Behaviour {
public:
    static constexpr const char* TAG = "LoadingScene";
    // Preferences are stored under these names: renaming a key makes returning players count as
    // new or not yet agreed.
    static constexpr const char* EnterGameCountKey = "start_page_enterGameCount";
    static constexpr const char* EnterAgreeKey = "start_page_enterAgree";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ClickTicked();
    void ClickText(const std::string& linkTag);
    void CheckFinishLoading();

    int timeNeedForLoad() const { return _timeNeedForLoad; }
    int timeRunFromStart() const { return _timeRunFromStart; }
    int enterGameCount() const { return _enterGameCount; }
    bool agreeTicked() const { return _agreeTicked; }
    bool hasSwitchScene() const { return _hasSwitchScene; }
    const ui::GComponentPtr& view() const { return _view; }

private:
    void ShowLoading();
    void CheckSkipLoading();
    void LoadMainScene();
    void ShowBarAction(float time);
    void HidePolicyGroup();
    void SaveGdprData();
    void OpenPrivacyDialog();
    template <class... Values>
    void Log(const Values&... values) const;

    Master::STimer _timer;
    ui::GComponentPtr _view;
    // Raw pointers to controls inside _view, not owned here.
    ui::GProgressBar* _progress = nullptr;
    ui::GButton* _agreeBtn = nullptr;
    tween::TweenPtr _barTween;
    bool _hasSwitchScene = false;
    bool _hasFinishProgress = false;
    bool _hasSDKLoadingReady = false;
    // In seconds; ShowLoading replaces it with 3 or 15, and CheckSkipLoading may shorten it.
    int _timeNeedForLoad = 1;
    int _enterGameCount = 0;
    // Counts the calls of CheckSkipLoading and is compared with _timeNeedForLoad.
    int _timeRunFromStart = 0;
    // Starts ticked, so the first click on the button unticks it.
    bool _agreeTicked = true;
    int _checkInterval = 2;
    std::shared_ptr<engine::AsyncOperation> _load;
    bool _allowSwitchScene = false;
    bool _switchSceneFinish = false;
    int64_t _startLoadTick = 0;
    bool _isLoadSceneFinish = false;
};

}  // namespace app
