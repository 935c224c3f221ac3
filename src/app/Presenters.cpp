#include "app/Presenters.h"

#include "presenter/runtime/SPlayer.h"
#include "redeem/RedeemPresenter.h"
#include "reward/ledger/RewardPresenter.h"
#include "sdk/ab/CoreDataPresenter.h"
#include "sdk/ad/AdSdkPresenter.h"
#include "sdk/share/EvaluatePresenter.h"

namespace app {

// The runtime sorts them by priority afterwards (adverts 1000, core configuration 100, then the
// rest in this order). Presenters still to come join this table where they stand.
void RegisterPresenters() {
    Master::SPlayer::RegisterPresenterClass<Reward::RewardPresenter>();
    Master::SPlayer::RegisterPresenterClass<Quarn::AdSdkPresenter>();
    Master::SPlayer::RegisterPresenterClass<Redeem::RedeemPresenter>();
    Master::SPlayer::RegisterPresenterClass<Quarn::CoreDataPresenter>();
    Master::SPlayer::RegisterPresenterClass<Quarn::EvaluatePresenter>();
}

}  // namespace app
