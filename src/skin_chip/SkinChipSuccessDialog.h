/*
 * Declares a dialog that keeps one skin entry from InitData until OnEnter shows it, and gives its
 * close button as the back button.
 */
#pragma once
// A skin exchanged.
#include "skin_chip/SkinChipEntries.h"
#include "skin_chip/SkinUIDialog.h"

namespace Redeem {

class SkinChipSuccessDialog : public SkinUIDialog<SkinChipSuccessDialog> {
public:
    SkinChipSuccessDialog();
    void InitData(const Args& args) override;
    void OnInit() override {}
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;
    ui::GObject* BackButton() override { return contentPane()->GetChild("m_btnClose").get(); }

private:
    SkinChipShowEntry _showEntry;
};

}  // namespace Redeem
