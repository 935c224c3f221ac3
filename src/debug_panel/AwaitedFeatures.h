#pragma once
// The panel's entries whose features come with the redeem, skin-chip and lucky-spin screens. Each
// runs the feature when it is there; otherwise it says so in a tip instead of doing nothing.
#include "facade/GameRecords.h"

namespace RUVU::test_panel {

// Closes every dialog, clears the chosen redeem game and opens the game selection.
void OpenGameSelection();
// Adds 1 000 000 chip atoms to every skin-chip collection.
void FillSkinChips();
void ClearSkinChips();
void OpenSkinChipReward();
void OpenLuckySpin(LuckySpinData& data);

}  // namespace RUVU::test_panel
