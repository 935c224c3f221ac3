#pragma once
// The skin-chip collection's analytics events.
#include <cstdint>

#include "skin_chip/GameOutType.h"

namespace Redeem {

struct SkinChipEventTrack {
    static void ShowSkinRedeem();
    static void ShowSkinReward(GameOutType type, int skinChipId);
    static void ShowSuccess(GameOutType gameType);
    static void OnSkinChipReward(int64_t curCount, GameOutType type, int skinChipId);
};

}  // namespace Redeem
