#pragma once
// The board game's records that travel through the facade to the dialogs that show them. The game
// manager's data manager owns them for the life of the game; dialogs read and change them in place.
#include <cstdint>
#include <vector>

#include "frame/sys_manager/IData.h"
#include "reward/multiple/MultipleRewardData.h"

namespace RUVU {

struct GameOverData : KXBASE::IData {
    int64_t maxblockid = 0;           // the largest value on the board when the game was lost
};

// Offer for a new highest value.
struct NewBlockData : KXBASE::IData {
    LucyAwardType AwardType = LucyAwardType::Diomond;
    int64_t newblockid = 0;
    double amount = 0;
    std::vector<double> muplelist;
    int index = 0;
    double multiple = 1;
};

struct SpinItemData : KXBASE::IData {
    LucyAwardType lucyAwardType = LucyAwardType::Diomond;
    int type = 0;
    double amount = 0;
    int ID = 0;                       // the segment's index in the wheel configuration
    bool isreserve = false;
};

struct LuckySpinData : KXBASE::IData {
    LucyAwardType awardType = LucyAwardType::Diomond;  // the prize type of the coming spin
    std::vector<SpinItemData> spinItemDatas;
};

}  // namespace RUVU
