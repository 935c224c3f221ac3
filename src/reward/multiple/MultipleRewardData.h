#pragma once
// One award offered to the player, as the multiplied-reward dialog shows it.
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/ad/SdkIdentify.h"

namespace RUVU {

// Award kinds; a paid Diomond is booked as cash, Gold as gold.
enum class LucyAwardType { Diomond = 0, Gold = 1, Skin = 2 };

struct MultipleRewardData {
    std::string view = "BLOCK";       // "BLOCK" (board awards) or "SPIN" (lucky spin)
    LucyAwardType AwardType = LucyAwardType::Diomond;
    double amount = 0;                // base amount in units (diamonds or coins)
    std::vector<double> muplelist;    // the multiplier steps on the strip, in order
    int index = 0;                    // where the strip stops
    double multiple = 1;              // the multiplier paid (a fixed multiple may differ from the strip)
    int64_t newblockid = 0;           // the block value the award is for (0 for the spin)
    bool isnew = false;               // a new-block award, not a repeated-block one
    Quarn::SdkIdentify sdkIdentify = Quarn::SdkIdentify::ji_0;
};

}  // namespace RUVU
