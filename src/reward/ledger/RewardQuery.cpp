#include "reward/ledger/RewardPresenter.h"

namespace Reward {
namespace {

int64_t Find(const std::map<RewardItemType, int64_t>& map, RewardItemType itemType) {
    const auto found = map.find(itemType);
    return found == map.end() ? 0 : found->second;
}

}  // namespace

int64_t RewardPresenter::GetAtomCount(RewardItemType itemType) const { return Find(_data->items, itemType); }

int64_t RewardPresenter::GetHistoryRedeemCostAtomCount(RewardItemType itemType) const {
    return Find(_data->redeemCosts, itemType);
}

int64_t RewardPresenter::ToAtomUnit(double value) {
    return static_cast<int64_t>(value * AtomPerUnit + (value >= 0 ? 1e-7 : -1e-7));
}

double RewardPresenter::RelimitDiamid() const {
    return static_cast<double>(static_cast<float>(cashAtom()) / 10000.0f);
}

}  // namespace Reward
