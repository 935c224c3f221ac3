#include "app/Presenters.h"

#include "presenter/runtime/SPlayer.h"
#include "redeem/RedeemPresenter.h"
#include "reward/ledger/RewardPresenter.h"
#include "sdk/ab/CoreDataPresenter.h"
#include "sdk/ad/AdSdkPresenter.h"
#include "sdk/share/EvaluatePresenter.h"
#include "skin_chip/SkinChipPresenter.h"

namespace app {

// The runtime sorts them by priority afterwards (adverts 1000, core configuration 100, then the
// rest in this order). Presenters still to come join this table where they stand.
void RegisterPresenters() {
    Master::SPlayer::RegisterPresenterClass<Reward::RewardPresenter>();
    Master::SPlayer::RegisterPresenterClass<Quarn::AdSdkPresenter>();
    Master::SPlayer::RegisterPresenterClass<Redeem::RedeemPresenter>();
    Master::SPlayer::RegisterPresenterClass<Quarn::CoreDataPresenter>();
    Master::SPlayer::RegisterPresenterClass<Redeem::SkinChipPresenter>();
    Master::SPlayer::RegisterPresenterClass<Quarn::EvaluatePresenter>();
    // The skin chips are collected for the redeem feature's three games, under its preset lists' keys.
    Redeem::SkinChipPresenter::SetRedeemGames({[] {
                                                   Redeem::GameList list{};
                                                   const auto games = Redeem::RedeemPresenter::Instance()->GetGameList();
                                                   for (std::size_t i = 0; i < list.size(); ++i)
                                                       list[i] = static_cast<Redeem::GameOutType>(games[i]);
                                                   return list;
                                               },
                                               [] { return Redeem::RedeemPresenter::Instance()->IsShowSelectGame(); }});
}

}  // namespace app
