#include "redeem/RedeemGuideRewardDialogs.h"

#include "icon_theme/DiamondIconManager.h"
#include "presenter/option/SDataManager.h"
#include "redeem/RedeemEventTrack.h"
#include "redeem/RedeemInitMgr.h"
#include "redeem/RedeemPresenter.h"
#include "reward/ledger/RewardPresenter.h"
#include "sdk/ab/CoreDataPresenter.h"

namespace Redeem {

using Reward::RewardItemType;
using Reward::RewardPresenter;

void RedeemGuideRewardDialogs::OnEnter() {
    const Quarn::GameCoreConfig* config = Quarn::CoreDataPresenter::GameCoreConfig();
    // Without a configuration the gift is 0, and closing still marks it as received.
    _reward = config ? config->miscelConfig.new_welfare_diamond : 0;
    content().GetChild("m_valText")->SetText("+" + RewardPresenter::NormalToString(RewardItemType::Cash, _reward));
    RedeemEventTrack::EnterRedeemNewGuide();
    DiamondIconManager::Register(&content());
}

void RedeemGuideRewardDialogs::InitTouchListener() { AddButtonClick("btnClaim", [this] { Close(); }); }

// The flag is set before the booking, so no later check can offer the gift twice; both are one
// action, so neither reaches the disk without the other.
void RedeemGuideRewardDialogs::OnClose() {
    const Master::SActionHold claim = Master::SDataManager::BeginAction();
    RedeemEventTrack::GetRedeemNewGuide();
    RedeemPresenter& redeem = *RedeemPresenter::Instance();
    if (redeem.isReceiveGuideVal()) return;
    redeem.SetisReceiveGuideVal(true);
    RewardPresenter::Instance()->Add(RewardItemType::Cash, _reward, RewardPresenter::EffectFly);
    RedeemInitMgr::CheckRedeemGuide();
}

}  // namespace Redeem
