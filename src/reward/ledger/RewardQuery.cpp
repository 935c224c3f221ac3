/*
 * Reads balances and turns unit amounts into atoms, with limits in place of overflow. The bookings
 * use the checked conversion, which can refuse, while comparisons and texts use the saturating
 * one, which always gives a number.
 */
#include "reward/ledger/RewardPresenter.h"

#include <cmath>

namespace Reward {
namespace {

int64_t Find(const std::map<RewardItemType, int64_t>& map, RewardItemType itemType) {
    // A lookup through find adds no entry, so a kind that was never booked reads as 0 and leaves
    // the record as it was.
    const auto found = map.find(itemType);
    return found == map.end() ? 0 : found->second;
}

}  // namespace

int64_t RewardPresenter::GetAtomCount(RewardItemType itemType) const { return Find(_data->items, itemType); }

int64_t RewardPresenter::GetHistoryRedeemCostAtomCount(RewardItemType itemType) const {
    return Find(_data->redeemCosts, itemType);
}

std::optional<int64_t> RewardPresenter::CheckedAtomUnit(double value) {
    // A product that lands just under a whole, such as 2899.9999999999995, is lifted to 2900
    // instead of being cut to 2899.
    const double atoms = value * AtomPerUnit + (value >= 0 ? 1e-7 : -1e-7);
    // 2^63 itself does not fit; every double below it does. NaN fails both tests.
    const double limit = std::ldexp(1.0, 63);
    if (!(atoms < limit && atoms >= -limit)) return std::nullopt;
    return static_cast<int64_t>(atoms);
}

int64_t RewardPresenter::ToAtomUnit(double value) {
    if (std::isnan(value)) return 0;
    return CheckedAtomUnit(value).value_or(value > 0 ? std::numeric_limits<int64_t>::max()
                                                     : std::numeric_limits<int64_t>::min());
}

int64_t RewardPresenter::SaturatedAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which end
    // was passed.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

double RewardPresenter::RelimitDiamid() const {
    return static_cast<double>(static_cast<float>(cashAtom()) / 10000.0f);
}

}  // namespace Reward
