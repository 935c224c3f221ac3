#include "reward/ledger/RewardPresenter.h"

#include "presenter/util/Util.h"

namespace Reward {
namespace {

// Below one unit: up to three decimals, cut and without trailing zeros.
std::string FractionText(int64_t atoms) { return Master::Util::NumberToString(atoms * 0.0001, 3, true); }

}  // namespace

std::string RewardPresenter::ToAtomDiamondString(int64_t value) {
    if (value < AtomPerUnit) return FractionText(value);
    const std::string whole = Master::Util::ToThousandsString(value / AtomPerUnit);
    if (value % AtomPerUnit == 0) return whole;
    // The fraction's leading zero goes; a fraction below 0.001 is a lone zero and leaves nothing.
    return whole + FractionText(value % AtomPerUnit).substr(1);
}

std::string RewardPresenter::AtomToString(RewardItemType itemType, int64_t value, bool, int) {
    if (itemType == RewardItemType::Gold) return Master::Util::ToKMBTUnitString(value / AtomPerUnit);
    return ToAtomDiamondString(value);
}

}  // namespace Reward
