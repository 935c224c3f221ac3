/*
 * Shows one award without a multiplier and credits it when the player confirms. InitData keeps the
 * award, OnEnter selects the pages for its source and its kind, and Collect books the stored
 * amount and closes the view. The display and the booking read the same record, so the amount
 * shown is the amount added.
 */
#include "game/views/SettleAwardView.h"

#include <string>

#include "game/board/GameConfig.h"
#include "game/views/BlockTile.h"
#include "presenter/util/Util.h"
#include "reward/ledger/RewardPresenter.h"
#include "sdk/ad/AdSdkPresenter.h"

namespace RUVU {

using Reward::RewardItemType;
using Reward::RewardPresenter;

SettleAwardView::SettleAwardView() { SetContent(UIConfig::SettleAwardView); }

void SettleAwardView::InitData(const Args& args) {
    m_RewardData = TryGetArgs<MultipleRewardData>(args, 0, MultipleRewardData{});
}

// A settled board award uses up the free multiplication of its placement.
void SettleAwardView::OnEnter() {
    ui::GComponent& content = *contentPane();
    // "BLOCK" is the mark NewBlockView puts on its awards, and only that source draws a block and
    // counts a free use. Another source than these two leaves the "c2" page alone.
    if (m_RewardData.view == "BLOCK") {
        content.GetController("c2")->SetSelectedPage("block");
        Quarn::AdSdkPresenter::Instance()->AddCount(Quarn::SdkIdentify::ji_2, Quarn::UsedType::FREE, 1);
        ShowBlockValue(*content.GetChild("_Block")->asCom(), m_RewardData.newblockid);
    } else if (m_RewardData.view == "SPIN") {
        content.GetController("c2")->SetSelectedPage("spin");
    }
    if (m_RewardData.AwardType == LucyAwardType::Gold) content.GetController("c1")->SetSelectedPage("gold");
    else if (m_RewardData.AwardType == LucyAwardType::Diomond) content.GetController("c1")->SetSelectedPage("diomond");
    content.GetChild("_Text")->SetText("+ " + Master::Util::ToThreeDecimalsString(m_RewardData.amount));
}

void SettleAwardView::InitTouchListener() { AddButtonClick("_Yes", [this] { Collect(); }); }

// Diamonds are booked under the ledger's Cash item. An award of another kind adds nothing and only
// closes the view.
void SettleAwardView::Collect() {
    if (m_RewardData.AwardType == LucyAwardType::Gold)
        RewardPresenter::Instance()->Add(RewardItemType::Gold, m_RewardData.amount, RewardPresenter::EffectFly);
    else if (m_RewardData.AwardType == LucyAwardType::Diomond)
        RewardPresenter::Instance()->Add(RewardItemType::Cash, m_RewardData.amount, RewardPresenter::EffectFly);
    Close();
}

}  // namespace RUVU
