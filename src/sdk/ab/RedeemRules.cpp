#include <cstdint>
#include <limits>

#include "sdk/ab/CoreConfigRules.h"

namespace Quarn {
namespace {

// The entry kinds of the catalogue (the redeem screens' OutType): what an entry costs.
constexpr int kGold = 1, kDiamond = 2, kTask = 3;
// A cost is booked in atoms, 10000 to the coin or diamond.
constexpr int64_t kMostCost = std::numeric_limits<int64_t>::max() / 10000;

void CheckCost(const RedeemConfig::ItemMeta& entry, const std::string& at, Rules& rules) {
    if (entry.outType == kTask) return;   // a task costs nothing: its collectTarget is not read
    if (entry.collectTarget <= 0)
        rules.Problem(Child(at, "collectTarget"),
                      std::to_string(entry.collectTarget) + " is not above 0: the entry would cost nothing");
    if (entry.collectTarget > kMostCost)
        rules.Problem(Child(at, "collectTarget"),
                      "is above " + std::to_string(kMostCost) + ", more than the ledger counts");
}

}  // namespace

void CheckRedeemEntry(const std::string& key, const RedeemConfig::ItemMeta& entry, Rules& rules) {
    const std::string at = Child("/redeems/redeemList", key);
    // The screens find an entry by its id as text.
    if (std::to_string(entry.id) != key)
        rules.Problem(Child(at, "id"), std::to_string(entry.id) + " is not the entry's key " + key);
    if (entry.outType != kGold && entry.outType != kDiamond && entry.outType != kTask)
        rules.Problem(Child(at, "outType"), std::to_string(entry.outType) + " is not 1 (gold), 2 (diamonds) or 3 (task)");
    else CheckCost(entry, at, rules);
    if (entry.rewardVal < 0) rules.Problem(Child(at, "rewardVal"), "is negative: the card would show a negative payout");
}

// A card shows the entry's payout times its game's scale as a whole number of 64 bits.
void CheckRedeemScales(const RedeemConfig& redeems, Rules& rules) {
    constexpr double kMostPayout = 9.2e18;
    for (std::size_t i = 0; i < redeems.scales.size(); ++i) {
        const double scale = redeems.scales[i];
        if (scale < 0)
            rules.Problem(Child("/redeems/scales", i), Number(scale) + " is negative: the game's cards would show negative payouts");
        for (const auto& item : redeems.redeemList)
            if (scale * static_cast<double>(item.second.rewardVal) >= kMostPayout)
                rules.Problem(Child(Child("/redeems/redeemList", item.first), "rewardVal"),
                              "times " + Number(scale) + " at " + Child("/redeems/scales", i) + " is more than a payout counts");
    }
}

}  // namespace Quarn
