#pragma once
// The balances the ledger keeps. There is no value 0.
#include <cstdint>

namespace Reward {

enum class RewardItemType : int32_t {
    Cash = 1,  // the diamond balance, a cash-like value
    Gold = 2,
    Amazon = 3,
};

}  // namespace Reward
