/*
 * Shows which game's skin was exchanged. InitData keeps the entry and must run before OnEnter,
 * which picks the icon by the entry's game type and reports the success; both buttons only close
 * the dialog.
 */
#include "skin_chip/SkinChipSuccessDialog.h"

#include "skin_chip/SkinChipEventTrack.h"

namespace Redeem {

SkinChipSuccessDialog::SkinChipSuccessDialog() { SetContentWith("SkinChip", "皮肤兑换-成功页面", FixMode::Center); }

void SkinChipSuccessDialog::InitData(const Args& args) {
    _showEntry = TryGetArgs<SkinChipShowEntry>(args, 0, SkinChipShowEntry{});
}

void SkinChipSuccessDialog::OnEnter() {
    contentPane()->GetChild("gameTypeIcon")->SetIcon("ui://Redeems/gameIcon-" + GameName(_showEntry.gameType));
    SkinChipEventTrack::ShowSuccess(_showEntry.gameType);
}

void SkinChipSuccessDialog::InitTouchListener() {
    AddButtonClick("m_btnClose", [this] { Close(); });
    AddButtonClick("m_ok", [this] { Close(); });
}

}  // namespace Redeem
