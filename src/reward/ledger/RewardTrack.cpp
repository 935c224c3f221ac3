#include "reward/ledger/RewardPresenter.h"

#include "sdk/track/SdkTrack.h"
#include "sdk/track/TrackConfig.h"

namespace Reward {
namespace {

constexpr int64_t kCoinStepAtoms = 10000 * RewardPresenter::AtomPerUnit;  // 10000 coins

}  // namespace

void RewardPresenter::TrackChange(RewardItemType itemType, int64_t goldAtomBefore) const {
    if (itemType == RewardItemType::Cash) {
        Quarn::SdkTrack::Track512Commit(Quarn::TrackConfig::get_diamond, static_cast<int>(cash()));
        return;
    }
    const int64_t steps = GetAtomCount(RewardItemType::Gold) / kCoinStepAtoms;
    if (steps > goldAtomBefore / kCoinStepAtoms) Quarn::SdkTrack::Track512Commit(Quarn::TrackConfig::get_coin, steps);
}

}  // namespace Reward
