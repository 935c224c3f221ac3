// The ledger's money texts in the player's local currency.
#include "presenter/runtime/SPlayer.h"
#include "reward/currency/Currency.h"
#include "reward/ledger/RewardPresenter.h"

namespace Reward {

// An empty package gets no symbol, so ToCurrencySymbol then yields the bare amount.
std::string RewardPresenter::cashSymbol() { return Master::SPlayer::IsEmptyPackage() ? "" : Currency::GetSymbol(); }

std::string RewardPresenter::ToCurrencyValueAtom(int64_t value, bool isTrimZero, int keepCount) {
    const Currency& currency = Currency::GetCurrency();
    // Only -1 selects the currency's own decimals; 0 shows none, and AtomsToLocalText raises other
    // negative counts to 0.
    const int keep = keepCount == -1 ? currency.KeepPointCount : keepCount;
    return Currency::AtomsToLocalText(value, keep, isTrimZero);
}

}  // namespace Reward
