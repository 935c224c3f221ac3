#pragma once
// The panel's entries that reach the redeem, skin-chip and lucky-spin screens.
#include "facade/GameRecords.h"

namespace RUVU::test_panel {

// Closes every dialog, clears the chosen redeem game and opens the game selection.
void OpenGameSelection();
// Adds 1 000 000 chip atoms to every skin-chip collection.
void FillSkinChips();
void ClearSkinChips();
// Shows or hides the test buttons on every skin card (test mode only).
void ToggleSkinTestButtons();
void OpenSkinChipReward();
void OpenLuckySpin(LuckySpinData& data);

}  // namespace RUVU::test_panel
