/*
 * Checks a ledger record by scanning balances, then counted costs, and describes the first
 * negative amount found; zero amounts and empty maps pass.
 */
#include "reward/ledger/RewardData.h"

#include <utility>

namespace Reward {

std::string RewardData::Problem() const {
    for (const auto& [name, amounts] : {std::pair{"items", &items}, std::pair{"redeemCosts", &redeemCosts}})
        for (const auto& [kind, atoms] : *amounts)
            if (atoms < 0)
                return std::string(name) + " of kind " + std::to_string(static_cast<int>(kind)) +
                       " is negative: " + std::to_string(atoms);
    return {};
}

}  // namespace Reward
