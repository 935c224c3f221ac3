/*
 * Reports balance changes to analytics once a booking is written. Cash sends its whole units each
 * time; every other kind falls through to the gold comparison, which finds no new step when gold
 * did not move.
 */
#include "reward/ledger/RewardPresenter.h"

#include <algorithm>
#include <limits>

#include "sdk/track/SdkTrack.h"
#include "sdk/track/TrackConfig.h"

namespace Reward {
namespace {

constexpr int64_t kCoinStepAtoms = 10000 * RewardPresenter::AtomPerUnit;  // 10000 coins

}  // namespace

void RewardPresenter::TrackChange(RewardItemType itemType, int64_t goldAtomBefore) const {
    if (itemType == RewardItemType::Cash) {
        // A balance past 32 bits is sent as the largest value rather than wrapped.
        const int64_t diamonds = std::min<int64_t>(GetCount(RewardItemType::Cash), std::numeric_limits<int>::max());
        Quarn::SdkTrack::Track512Commit(Quarn::TrackConfig::get_diamond, static_cast<int>(diamonds));
        return;
    }
    // Going from 99990000 to 250000000 atoms moves the steps from 0 to 2, which is one event
    // carrying 2.
    const int64_t steps = GetAtomCount(RewardItemType::Gold) / kCoinStepAtoms;
    if (steps > goldAtomBefore / kCoinStepAtoms) Quarn::SdkTrack::Track512Commit(Quarn::TrackConfig::get_coin, steps);
}

}  // namespace Reward
