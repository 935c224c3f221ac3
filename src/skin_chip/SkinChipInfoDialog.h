#pragma once
// How skin chips are collected and exchanged.
#include "skin_chip/SkinUIDialog.h"

namespace Redeem {

class SkinChipInfoDialog : public SkinUIDialog<SkinChipInfoDialog> {
public:
    SkinChipInfoDialog() { SetContentWith("SkinChip", "皮肤兑换-说明页面", FixMode::Center); }
    void OnInit() override {}
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override { AddButtonClick("m_btnClose", [this] { Close(); }); }
    ui::GObject* BackButton() override { return contentPane()->GetChild("m_btnClose").get(); }
};

}  // namespace Redeem
