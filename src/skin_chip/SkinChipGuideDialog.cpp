#include "skin_chip/SkinChipGuideDialog.h"

#include "redeem/GuideHole.h"
#include "skin_chip/SkinChipInitMgr.h"
#include "skin_chip/SkinChipPresenter.h"
#include "tween/Tween.h"

namespace Redeem {

namespace {

// Left of the button, level with it: above it lies the board.
void PlaceTip(ui::GObject& tip, const engine::Rect& hole, const engine::Rect& screen) {
    const engine::Rect box{hole.x - SkinChipGuideDialog::TipGap - tip.width(), hole.y + (hole.height - tip.height()) / 2,
                           tip.width(), tip.height()};
    const engine::Rect placed = GuideHole::Beside(box, hole, screen);
    tip.SetXY(placed.x, placed.y);
}

}  // namespace

SkinChipGuideDialog::SkinChipGuideDialog() { SetContentWith("SkinChip", "皮肤兑换-指引界面", FixMode::Full); }

SkinChipGuideDialog::~SkinChipGuideDialog() { tween::Package::Kill(WaitKey()); }

void SkinChipGuideDialog::CheckSkinChipGuide() {
    if (SkinChipPresenter::Instance()->guideId() == 0 && SkinChipInitMgr::skinButton()) OpenDialog();
}

// Hidden at first, the guide still holds the touches, so nothing else is tapped meanwhile.
void SkinChipGuideDialog::OnEnter() {
    contentPane()->SetAlpha(0);
    tween::Interval(ShowDelay)->SetTarget(WaitKey()).OnComplete([this] { Show(); });
}

// Dimmed like the tour: a hole over the skin button, the finger on it and the words beside it, off
// the board.
void SkinChipGuideDialog::Show() {
    ui::GObject* button = SkinChipInitMgr::skinButton();
    if (!isOpen() || !button) return Close();
    _shown = true;
    ui::GComponent& content = *contentPane();
    ui::GComponent& mask = *content.GetChild("mask")->asCom();
    const engine::Rect drawn = GuideHole::DrawnBounds(*button, mask);
    const engine::Rect hole{drawn.x, drawn.y - AreaExtraHeight / 2, drawn.width, drawn.height + AreaExtraHeight};
    GuideHole::Place(mask, hole);
    ui::GObject* area = mask.GetChild("area").get();
    area->SetXY(hole.x, hole.y);
    area->SetSize(hole.width, hole.height);
    content.GetChild("finger")->SetXY(hole.x + hole.width / 2, hole.y + hole.height / 2);
    PlaceTip(*content.GetChild("tip"), hole, {0, 0, mask.width(), mask.height()});
    content.GetTransition("point")->Play(-1, 0, nullptr);
    content.SetAlpha(1);
}

void SkinChipGuideDialog::InitTouchListener() {
    AddButtonClick("mask.area", [this] {
        if (!_shown) return;
        SkinChipPresenter::Instance()->SetGuideId(1);
        Close();
        if (ui::GObject* button = SkinChipInitMgr::skinButton()) button->onClick.Call(button);
    });
}

}  // namespace Redeem
