/*
 * Works out an entry's payout in one game as a whole number.
 */
#include "redeem/RedeemShowEntry.h"

namespace Redeem {

int64_t RedeemShowEntry::GetRewardValWithGameID(RedeemGameType t) const {
    const int game = static_cast<int>(t);
    if (game < 1 || game > static_cast<int>(scales.size())) return rewardVal;
    // The small addition keeps rounding errors from costing a unit: 0.29 * 100 is 28.999... in
    // binary and must give 29.
    return static_cast<int64_t>(scales[static_cast<std::size_t>(game - 1)] * static_cast<double>(rewardVal) + 0.0001);
}

}  // namespace Redeem
