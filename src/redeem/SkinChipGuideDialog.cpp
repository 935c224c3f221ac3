/*
 * Waits a moment, then lays a finger and a tappable mask area over the skin button. A tap there
 * marks the guide as run, closes the dialog and forwards the click to the real button, whose own
 * handler does the rest. The button is looked up anew at each stage, as it may have gone in
 * between.
 */
#include "redeem/SkinChipGuideDialog.h"

#include "presenter/dialog/SUIExtend.h"
#include "redeem/SkinChipInitMgr.h"
#include "redeem/SkinChipPresenter.h"
#include "tween/Tween.h"

namespace Redeem {

SkinChipGuideDialog::SkinChipGuideDialog() { SetContentWith("SkinChip", "皮肤兑换-指引界面", FixMode::Full); }

// The waiting callback captures this, so it must not outlive the dialog. The address of _shown
// serves as a key of this instance alone.
SkinChipGuideDialog::~SkinChipGuideDialog() { tween::Package::Kill(WaitKey()); }

void SkinChipGuideDialog::CheckSkinChipGuide() {
    if (SkinChipPresenter::Instance()->guideId() == 0 && SkinChipInitMgr::skinButton()) OpenDialog();
}

// Hidden at first, the guide still holds the touches, so nothing else is tapped meanwhile.
void SkinChipGuideDialog::OnEnter() {
    contentPane()->SetAlpha(0);
    tween::Interval(ShowDelay)->SetTarget(WaitKey()).OnComplete([this] { Show(); });
}

void SkinChipGuideDialog::Show() {
    ui::GObject* button = SkinChipInitMgr::skinButton();
    // The dialog may have closed or the button gone during the wait, and then there is nothing to
    // point at.
    if (!isOpen() || !button) return Close();
    _shown = true;
    ui::GComponent& content = *contentPane();
    const ui::Vector2 centre = Master::SUIExtend::ConvertToTargetXY(button, &content, 0.5f, 0.5f);
    ui::GObject* finger = content.GetChild("finger").get();
    ui::GObject* area = content.GetChildByPath("mask.area").get();
    finger->SetXY(centre.x, centre.y);
    area->SetSize(button->width(), button->height() + AreaExtraHeight);
    // The area is centred on the button: for one of 100 by 60 it measures 100 by 80 and starts 50
    // left of and 40 above the centre.
    area->SetXY(centre.x - area->width() / 2, centre.y - area->height() / 2);
    content.GetTransition("point")->Play(-1, 0, nullptr);
    content.SetAlpha(1);
}

void SkinChipGuideDialog::InitTouchListener() {
    AddButtonClick("mask.area", [this] {
        // Taps during the wait are swallowed and do not end the guide.
        if (!_shown) return;
        SkinChipPresenter::Instance()->SetGuideId(1);
        Close();
        if (ui::GObject* button = SkinChipInitMgr::skinButton()) button->onClick.Call(button);
    });
}

}  // namespace Redeem
