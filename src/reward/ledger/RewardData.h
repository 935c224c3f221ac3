#pragma once
// The ledger's persisted record: balances and counted spending, in atoms (10000 atoms = 1 unit).
// A kind that was never booked is absent and reads as 0.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "reward/ledger/RewardItemType.h"

namespace Reward {

struct RewardData {
    static constexpr std::string_view QualifiedName = "Reward.RewardData";

    std::map<RewardItemType, int64_t> items;        // current balances, never negative
    std::map<RewardItemType, int64_t> redeemCosts;  // atoms spent by costs booked with way 1

    // What makes a stored record impossible (an amount below zero, which no booking leaves), empty
    // when it can be held; the option store then treats it as unreadable.
    std::string Problem() const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RewardData, items, redeemCosts)

}  // namespace Reward
