/*
 * Runs the loading screen while the main scene loads behind it, and lets the switch happen only
 * when the load, the waiting time and the player's agreement are all settled. Awake prepares the
 * presenters and the stored start count, then ShowLoading builds the view and sets two timers that
 * Update drives: one begins the scene load, the other counts seconds and checks whether loading
 * may end. CheckFinishLoading gives its consent through _allowSwitchScene, and Update activates
 * the scene once the load has finished too.
 */
#include "app/startup/LoadingSceneUI.h"

#include <algorithm>
#include <limits>
#include <string>

#include "app/Onboarded.h"
#include "engine/App.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "presenter/dialog/SDialogManager.h"
#include "presenter/language/LanguageMgr.h"
#include "presenter/runtime/SPlayer.h"
#include "presenter/util/Util.h"
#include "sdk/bridge/DefaultProxy.h"
#include "sdk/bridge/Sdk.h"
#include "sdk/share/LoadingPrivacyDialog.h"
#include "sdk/track/SdkTrack.h"

namespace app {
namespace {

constexpr float kBarEnd = 99;
constexpr int kLaterStartSeconds = 3;
constexpr int kFirstStartSeconds = 15;
constexpr int kSdkReadySeconds = 3;

engine::PlayerPrefs& Prefs() { return engine::App::Current().prefs(); }
// Ten million ticks to the second, so 2.5 s is 25000000; Update divides by the same factor when it
// logs the load time.
int64_t NowTicks() { return static_cast<int64_t>(engine::Time::realtimeSinceStartup() * 1e7); }

}  // namespace

template <class... Values>
void LoadingSceneUI::Log(const Values&... values) const {
    if (Master::Util::IsLog()) engine::log::Write(engine::log::Level::Debug, Master::Util::ToLogMessage(TAG, values...));
}

void LoadingSceneUI::Awake() {
    Master::SPlayer::SetUseNetworkTime(true);
    Master::SPlayer::instance().CheckInit();
    // A tester's run of a player who has been here before plays the game, not its first-run screens:
    // the short loading of a later start and no first-run redeem flow.
    if (!Quarn::DefaultProxy::Settings().returningPlayer) return;
    // ShowLoading adds one to the stored count, so a stored 1 becomes 2 and the run is treated as
    // a later start. A count already above zero is left alone.
    if (Prefs().GetInt(EnterGameCountKey) == 0) Prefs().SetInt(EnterGameCountKey, 1);
    MarkRedeemOnboarded();
}

void LoadingSceneUI::Start() {
    engine::App::Current().StartOrFail("the loading screen", [this] { ShowLoading(); });
}

void LoadingSceneUI::ShowLoading() {
    _timer.SetTimer(0.2f, [this] { LoadMainScene(); }, "", 1);

    ui::UIPackage::AddPackage("LoadingPanel");
    _view = ui::UIPackage::CreateObject("LoadingPanel", "LoadingPanel")->As<ui::GComponent>();
    _view->MakeFullScreen();
    ui::GRoot::inst()->AddChild(_view);
    _progress = _view->GetChild("m_proBar")->asProgress();
    ui::GComponent* textBtnNode = _view->GetChild("mTextBtnNode")->asCom();
    _agreeBtn = textBtnNode->GetChild("m_btn")->asButton();
    _progress->SetValue(0);

    Quarn::SdkTrack::Track512Commit("s_load");

    // Saturates: a stored count at the top of its range stays there.
    _enterGameCount = std::min(Prefs().GetInt(EnterGameCountKey), std::numeric_limits<int>::max() - 1) + 1;
    Prefs().SetInt(EnterGameCountKey, _enterGameCount);
    Prefs().Save();

    const bool ios = engine::Device::platform() == engine::RuntimePlatform::IPhonePlayer;
    _view->GetController("platform")->SetSelectedPage(ios ? "ios" : "android");
    // The count has already been raised for this start, so 1 means the first one.
    _view->GetController("isFirstOpen")->SetSelectedPage(_enterGameCount == 1 ? "yes" : "no");

    _timeNeedForLoad = _enterGameCount == 1 ? kFirstStartSeconds : kLaterStartSeconds;
    ShowBarAction(static_cast<float>(_timeNeedForLoad));

    const bool agreed = Prefs().GetInt(EnterAgreeKey) == 1;
    if (agreed) HidePolicyGroup();
    else _agreeBtn->onClick.Add([this] { ClickTicked(); });
    textBtnNode->GetController("tab")->SetSelectedPage(agreed ? "yes" : "no");

    // The agreed and not-agreed pages have a text each, and links must work in both; a child that
    // is not rich text is passed over.
    for (const char* path : {"textYes", "textNo"}) {
        if (auto text = textBtnNode->GetChild(path)->As<ui::GRichTextField>())
            text->onClickLink.Add([this](ui::EventContext& context) { ClickText(context.dataString()); });
    }

    _timer.SetTimer(1, [this] { CheckSkipLoading(); }, "CheckSkipLoading", 0);
    Language::LanguageMgr::AddObserver(_view.get(), false);
}

void LoadingSceneUI::Update() {
    _timer.Update(engine::Time::deltaTime());
    // LoadMainScene withholds activation, so progress of 0.9 is taken as loaded rather than
    // waiting for 1. The flag makes this happen once.
    if (_load && !_isLoadSceneFinish && _load->progress() >= 0.9f) {
        _isLoadSceneFinish = true;
        Log("GetItemAsset->finish:", static_cast<double>(NowTicks() - _startLoadTick) / 1e7);
    }
    // _load needs no null test here, since the block above sets _isLoadSceneFinish only when _load
    // exists. _switchSceneFinish keeps the activation from being repeated each frame.
    if (_allowSwitchScene && _isLoadSceneFinish && !_switchSceneFinish) {
        _progress->SetValue(100);
        _load->allowSceneActivation = true;
        _switchSceneFinish = true;
    }
}

void LoadingSceneUI::OnDestroy() {
    Quarn::SdkTrack::Track512Commit("s_load_end");
    if (_barTween) _barTween->Kill();
    // The dialog's confirm callback captures this object, so the dialog must not stay open after
    // it.
    Master::SDialogManager::instance().CloseDialog<Quarn::LoadingPrivacyDialog>();
    if (_view) _view->Dispose();
}

void LoadingSceneUI::CheckSkipLoading() {
    ++_timeRunFromStart;
    if (!_hasSDKLoadingReady && Quarn::Sdk::IsSdkReady()) {
        _hasSDKLoadingReady = true;
        // Once the SDK is ready, a long wait is cut to three more seconds. On a first start of 15
        // s with the SDK ready at second 4, 11 s remain, so the end moves to 7 and the bar
        // restarts for 3 s. A wait with three seconds or fewer left is not changed.
        if (_timeNeedForLoad - _timeRunFromStart > kSdkReadySeconds) {
            _timeNeedForLoad = _timeRunFromStart + kSdkReadySeconds;
            ShowBarAction(kSdkReadySeconds);
        }
    }
    // An interval of 0 checks on every tick, and testing it first avoids a division by zero; an
    // interval of 2 checks at seconds 2, 4 and so on.
    if (_checkInterval != 0 && _timeRunFromStart % _checkInterval != 0) return;
    CheckFinishLoading();
}

void LoadingSceneUI::LoadMainScene() {
    _startLoadTick = NowTicks();
    _load = engine::App::Current().scenes().LoadSceneAsync(kMainScene);
    // Keeps the loaded scene from replacing this screen before Update allows it.
    if (_load) _load->allowSceneActivation = false;
}

// The bar runs towards 99 in `time`; the last step to 100 waits for the scene switch.
void LoadingSceneUI::ShowBarAction(float time) {
    _hasFinishProgress = false;
    // The earlier tween has to go before a new one starts, or both would move the bar and the old
    // one could report the end too soon.
    if (_barTween) _barTween->Kill();
    _barTween = _progress->TweenValue(kBarEnd, time);
    _barTween->SetEase(tween::Ease::OutQuad).OnComplete([this] { _hasFinishProgress = true; });
}

void LoadingSceneUI::HidePolicyGroup() {
    _view->GetChild("mTextBtnNode")->asCom()->GetController("tab")->SetSelectedPage("yes");
    _agreeBtn->SetVisible(false);
}

void LoadingSceneUI::SaveGdprData() {
    Prefs().SetInt(EnterAgreeKey, 1);
    Prefs().Save();
}

void LoadingSceneUI::CheckFinishLoading() {
    if (_hasSwitchScene) {
        Log("已切换场景");
        return;
    }
    // Either measure is enough: the bar has arrived or the counted seconds have reached the
    // target.
    if (!_hasFinishProgress && _timeRunFromStart < _timeNeedForLoad) {
        Log("倒计时没走完", _timeRunFromStart, _timeNeedForLoad);
        return;
    }
    if (_agreeTicked) {
        // Set before anything else so that later timer ticks leave at the top and do not save or
        // switch again.
        _hasSwitchScene = true;
        SaveGdprData();
        _allowSwitchScene = true;
        Log("进入游戏", _timeRunFromStart);
        return;
    }
    Log("没点勾");
    OpenPrivacyDialog();
}

void LoadingSceneUI::OpenPrivacyDialog() {
    // The timer can come back here every second while the player is still reading, and must not
    // stack a second dialog.
    if (Quarn::LoadingPrivacyDialog::isShowing()) {
        Log("窗口显示中");
        return;
    }
    auto dialog = Quarn::LoadingPrivacyDialog::OpenDialog();
    if (!dialog) return;
    dialog->onCancelEnter = [] {
        if (engine::Device::platform() == engine::RuntimePlatform::Android) engine::App::Current().RequestQuit();
    };
    dialog->onConfirmEnter = [this] {
        _agreeBtn->GetController("state")->SetSelectedPage("ok");
        _agreeTicked = true;
        SaveGdprData();
        HidePolicyGroup();
        // Checks at once, so the player does not wait for the next tick; _agreeTicked has to be
        // set by then, or the check would ask for agreement again.
        CheckFinishLoading();
    };
}

// Ticking the box does not store the agreement by itself: CheckFinishLoading saves it when the
// waiting time is over, at once if it already is.
void LoadingSceneUI::ClickTicked() {
    _agreeTicked = !_agreeTicked;
    _agreeBtn->GetController("state")->SetSelectedPage(_agreeTicked ? "ok" : "no");
    if (!_agreeTicked) return;
    HidePolicyGroup();
    CheckFinishLoading();
}

void LoadingSceneUI::ClickText(const std::string& linkTag) { Quarn::LoadingPrivacyDialog::OpenLink(linkTag); }

}  // namespace app
