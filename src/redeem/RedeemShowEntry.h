#pragma once
// A catalogue entry and a target game as the screens show them.
#include <cstdint>
#include <string>
#include <vector>

#include "redeem/RedeemTypes.h"

namespace Redeem {

struct RedeemShowEntry {
    int index = 0;
    int redeemId = 0;
    OutType outType = OutType::Gold;
    int64_t collectTarget = 0;
    int64_t rewardVal = 0;
    int64_t curCount = 0;
    int64_t target = 0;
    double progress = 0;  // curCount / target
    std::string tabIcon;
    std::vector<double> scales;  // the configuration's payout factor per game

    // The payout in game `t`: rewardVal scaled by that game's factor, or unscaled without one.
    int64_t GetRewardValWithGameID(RedeemGameType t) const;
};

struct GameShowEntry {
    int id = 0;
    std::string name;
    std::string banner;
    std::string style;
    RedeemGameType type = RedeemGameType::FF;
    int index = 0;  // the type's value
};

}  // namespace Redeem
