// A dialog's life: open over the modal layer with the show animation, close with the hide
// animation, then dispose, dropping its runtime listeners on the way.
#include "presenter/dialog/SDialog.h"

#include "engine/App.h"
#include "presenter/dialog/SDialogManager.h"
#include "presenter/option/SDataManager.h"
#include "presenter/runtime/SPlayer.h"

namespace Master {
namespace {

constexpr float kModalFadeDuration = 0.2f;
constexpr float kShowDuration = 0.4f;
constexpr float kShowStartScale = 0.7f;
constexpr float kContentAnimationDuration = 0.6f;
constexpr float kHideDuration = 0.2f;
constexpr float kHideEndScale = 1.2f;

}  // namespace

void SDialog::Open(const Args& args) {
    if (_isOpen) return;
    _isOpen = true;
    if (joinsAction()) _action = SDataManager::CurrentAction();
    if (!_removedFromStageListener)
        _removedFromStageListener = onRemovedFromStage.Add([this] { OnRemovedFromStage(); });
    if (!args.empty()) InitData(args);
    ShowModelLayer();
    if (ui::GRoot* root = ui::GRoot::inst()) root->AddChild(shared_from_this());
    SetOpaque(false);
    SDialogManager::instance().OnDialogOpen(this);
    OnInit();
    DoShowAnimation();
    OnEnter();
    InitTouchListener();
}

void SDialog::Close() {
    if (!_isOpen) return;
    _isOpen = false;
    SDialogManager::instance().OnDialogClose(this);
    OnClose();
    if (_onClose) _onClose->Call(this);
    // A show animation still running would make the closing dialog touchable when it ends.
    tween::Package::Kill(this);
    DoHideAnimation();
    DisabledAllTouch(this);
    RemoveModalLayer();
    RemovePlayerListener();
    // Let go a frame later: what the rest of this frame does for the close (the next dialog a
    // handler opens after closing this one) still belongs to the action.
    if (_action) engine::App::Current().dispatcher().Post([action = std::move(_action)] {});
}

void SDialog::HoldAction() {
    if (!_action) _action = SDataManager::BeginAction();
}

void SDialog::OnRemovedFromStage() {
    RemovePlayerListener();
    RemoveModalLayer();
    OnExit();
    _action.reset();
}

void SDialog::RemovePlayerListener() {
    if (_isRemovePlayerListener) return;
    _isRemovePlayerListener = true;
    SPlayer::RemoveAllListener(this);
}

void SDialog::ShowModelLayer() {
    if (_modalLayer) return;
    ui::GRoot* root = ui::GRoot::inst();
    if (!root) return;
    _modalLayer = std::make_shared<ui::GGraph>();
    _modalLayer->DrawRect(root->width(), root->height(), 0, ui::Color::Black(), ui::Color::Black());
    _modalLayer->SetName("DialogModalLayer");
    root->AddChild(_modalLayer);
    // Keeps the layer covering the root when the root changes size.
    _modalLayer->AddRelation(root, ui::RelationType::Size);
    _modalLayer->SetAlpha(0);
    _modalLayer->TweenFade(modalLayerAlpha(), kModalFadeDuration);
    _modalLayer->onTouchEnd.Add([this] { OnTouchModalLayer(); });
}

void SDialog::RemoveModalLayer() {
    if (!_modalLayer) return;
    // Emptying the member makes a second call harmless, while the completion callback keeps the
    // layer alive until it has faded.
    ui::GGraphPtr layer = std::move(_modalLayer);
    _modalLayer.reset();
    // The touch handler captured the dialog, which may be gone before the fade ends.
    layer->onTouchEnd.Clear();
    layer->TweenFade(0, kModalFadeDuration)->OnComplete([layer] { layer->Dispose(); });
}

void SDialog::DoShowAnimation() {
    if (useContentAnimation()) {
        SetAlpha(1);
        // Targeting the dialog lets the kill in Close cancel this timer.
        tween::Interval(kContentAnimationDuration)->SetTarget(this).OnComplete([this] { OnShowAnimationFinish(); });
        return;
    }
    SetScale(kShowStartScale, kShowStartScale);
    SetAlpha(0);
    TweenFade(1, kShowDuration);
    // Both tweens last 0.4 seconds, so one completion is enough.
    TweenScale({1, 1}, kShowDuration)->SetEase(tween::Ease::OutBounce).OnComplete([this] { OnShowAnimationFinish(); });
}

void SDialog::OnShowAnimationFinish() { SetTouchable(true); }

void SDialog::DoHideAnimation() {
    TweenScale({kHideEndScale, kHideEndScale}, kHideDuration)->SetEase(tween::Ease::InCirc);
    // Disposal hangs on this completion, so an override of DoHideAnimation has to reach
    // OnCloseAnimationFinish itself.
    TweenFade(0, kHideDuration)->OnComplete([this] { OnCloseAnimationFinish(); });
}

void SDialog::OnCloseAnimationFinish() {
    if (!isDisposed()) Dispose();
}

}  // namespace Master
