/*
 * Runs the panel's redeem, skin-chip and lucky-spin entries. The game selection and the chip
 * entries call their presenters directly, while the two dialogs reached through the facade first
 * test for a registered opener.
 */
#include "debug_panel/AwaitedFeatures.h"

#include <string>

#include "facade/QuarnSDK.h"
#include "presenter/dialog/SDialogManager.h"
#include "redeem/RedeemPresenter.h"
#include "redeem/RedeemSelectGameDialog.h"
#include "redeem/SkinChipPresenter.h"
#include "reward/tips/BigTips.h"

namespace RUVU::test_panel {
namespace {

void NotYet(const std::string& feature) { Reward::BigTips::ShowTips(feature + " is not in this build yet"); }

}  // namespace

void OpenGameSelection() {
    // Closing comes first, since closing everything after OpenDialog would take the selection down
    // too.
    Master::SDialogManager::instance().CloseAllDialog();
    Redeem::RedeemPresenter::Instance()->ClearSelectGameData_Test();
    Redeem::RedeemSelectGameDialog::OpenDialog();
}

void FillSkinChips() { Redeem::SkinChipPresenter::Instance()->test_AddRewardChipCountAll(1000000); }

void ClearSkinChips() { Redeem::SkinChipPresenter::Instance()->test_ClearData(); }

void OpenSkinChipReward() {
    // An unset opener tests false, so the tip is shown and the facade is not called.
    if (!Quarn::QuarnSDK::dialogs().skinChipReward) return NotYet("The skin-chip reward dialog");
    Quarn::QuarnSDK::OpenSkinChipRewardDialog();
}

// The facade pauses the runtime for the wheel, so it is asked only when the wheel can open.
void OpenLuckySpin(LuckySpinData& data) {
    if (!Quarn::QuarnSDK::dialogs().luckySpin) return NotYet("The lucky spin");
    Quarn::QuarnSDK::OpenLuckySpin(data);
}

}  // namespace RUVU::test_panel
