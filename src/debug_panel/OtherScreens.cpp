/*
 * Forwards the panel's entries to the redeem, skin-chip and lucky-spin code, so the file listing
 * the entries needs none of those headers.
 */
#include "debug_panel/OtherScreens.h"

#include "facade/QuarnSDK.h"
#include "presenter/dialog/SDialogManager.h"
#include "redeem/RedeemPresenter.h"
#include "redeem/RedeemSelectGameDialog.h"
#include "skin_chip/SkinChipPresenter.h"

namespace RUVU::test_panel {

// The closing comes first, since afterwards it would take the new selection dialog down too.
void OpenGameSelection() {
    Master::SDialogManager::instance().CloseAllDialog();
    Redeem::RedeemPresenter::Instance()->ClearSelectGameData_Test();
    Redeem::RedeemSelectGameDialog::OpenDialog();
}

void FillSkinChips() { Redeem::SkinChipPresenter::Instance()->test_AddRewardChipCountAll(1000000); }

void ClearSkinChips() { Redeem::SkinChipPresenter::Instance()->test_ClearData(); }

// Bound by reference, so the flip reaches the presenter's own flag.
void ToggleSkinTestButtons() {
    bool& shown = Redeem::SkinChipPresenter::Instance()->ShowSkinAddCountTest;
    shown = !shown;
}

void OpenSkinChipReward() { Quarn::QuarnSDK::OpenSkinChipRewardDialog(); }

void OpenLuckySpin(LuckySpinData& data) { Quarn::QuarnSDK::OpenLuckySpin(data); }

}  // namespace RUVU::test_panel
