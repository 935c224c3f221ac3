#pragma once
// What the skin-chip screens show: a skin's card, one chip reward, and the reward dialog's argument.
#include <cstdint>
#include <string>

#include "skin_chip/GameOutType.h"

namespace ui {
class GObject;
}

namespace Redeem {

struct SkinChipShowEntry {
    GameOutType gameType = GameOutType::NO;
    int skinChipId = 0;
    std::string gameIcon;       // "ui://SkinChip/" + the card item
    std::string name, info;     // language keys
    std::string itemGameIcon;   // "ui://SkinChip/" + the icon item
    double progress = 0;        // complete sets collected
    int64_t curCount = 0, maxCount = 0;
    int64_t rewardTime = 0;
    std::string level;
    bool isClaimLimit = false;  // less than 0.1 chip is missing: no more claims
    int index = 0;              // sort key: skins with id 6 and above first
};

struct SkinChipRewardEntry {
    int64_t rewardChipCount = 0;  // chip atoms
    SkinChipShowEntry showEntry;
    GameOutType gameType = GameOutType::NO;
};

struct SkinChipRewardInfo {
    GameOutType gameType = GameOutType::NO;
    bool isFree = false;
    int64_t rewardCount = -1;     // a fixed amount for every card when positive
    bool isNewGuide = false;
    bool isSingleClaim = false;
    SkinChipShowEntry showEntry;
    ui::GObject* endNode = nullptr;  // where the cards fly to
};

}  // namespace Redeem
