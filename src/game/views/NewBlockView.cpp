#include "game/views/NewBlockView.h"

#include "game/board/BoardFrame.h"
#include "game/board/BoardMgr.h"
#include "game/board/ConfigurationMgr.h"
#include "game/board/DataMgr.h"
#include "game/board/GameConfig.h"
#include "game/board/GameMgr.h"
#include "game/views/BlockTile.h"
#include "game/views/SettleAwardView.h"
#include "presenter/util/Util.h"
#include "reward/ledger/RewardPresenter.h"
#include "facade/QuarnSDK.h"

namespace RUVU {
namespace {

using Quarn::QuarnSDK;

ConfigurationMgr& Tables() { return *GameMgr::Current()->ConfigurationMgr; }

// A new value's award is multiplied on its own placement.
void MarkNewBlockAward(MultipleRewardData& award) {
    award.isnew = true;
    award.view = "BLOCK";
    award.sdkIdentify = Quarn::SdkIdentify::ji_2;
}

}  // namespace

NewBlockView::NewBlockView() { SetContent(UIConfig::NewBlockView); }

// The timer's callback holds a bare this, so a view destroyed while the timer runs has to stop it
// here.
NewBlockView::~NewBlockView() { tween::Package::Kill(TimerKey()); }

void NewBlockView::InitData(const Args& args) {
    m_NewBlockData = TryGetArgs<NewBlockData>(args, 0, NewBlockData{});
}

void NewBlockView::OnEnter() {
    ui::GComponent& block = *contentPane()->GetChild("_TargetBlock")->asCom();
    ShowBlockValue(block, m_NewBlockData.newblockid);
    for (const char* label : {"_guli", "_qinhe"}) block.GetChild(label)->SetVisible(Master::Util::IsLog());
    tween::Interval(AutoCloseDelay)->SetTarget(TimerKey()).OnComplete([this] { CloseView(); });
}

void NewBlockView::InitTouchListener() { AddButtonClick("_CloseBtn", [this] { CloseView(); }); }

void NewBlockView::CloseView() {
    if (!isOpen()) return;
    if (m_NewBlockData.AwardType == LucyAwardType::Diomond) OfferDiamonds();
    else if (m_NewBlockData.AwardType == LucyAwardType::Gold) OfferGold();
}

void NewBlockView::OfferDiamonds() {
    ConfigurationMgr& tables = Tables();
    const int64_t value = m_NewBlockData.newblockid;
    // The award's kind, amount and multiples come from this lookup, which depends on the diamonds
    // held now; the stored record supplies only the value.
    const NewBlockData offer = tables.GetDimondCoefficient(Reward::RewardPresenter::Instance()->RelimitDiamid(), value);
    Close();
    MultipleRewardData award;
    award.AwardType = offer.AwardType;
    award.amount = offer.amount;
    award.index = offer.index;
    award.multiple = offer.multiple;
    award.newblockid = offer.newblockid;
    award.muplelist = offer.muplelist;
    MarkNewBlockAward(award);
    if (tables.IsBlockDouble(value)) QuarnSDK::OpenMultipleReward(award);
    else SettleAwardView::OpenDialog(award);
}

void NewBlockView::OfferGold() {
    ConfigurationMgr& tables = Tables();
    const double gold = QuarnSDK::Gold();
    MultipleRewardData award = tables.GetGoldCoefficient(gold, GoldAward);
    // The looked-up amount is scaled once more by the share for the gold held: 10000 at a
    // coefficient of 0.5 becomes 5000.
    award.amount *= tables.GetGoldPercent(gold).coefficient;
    MarkNewBlockAward(award);
    QuarnSDK::OpenMultipleReward(award);
    Close();
}

// The timer must not outlive the dialog, nor offer the award a second time. The target strip moves
// on by one value (its first item the level just reached, marked reserved) and is saved with the
// award's action: a strip left behind would announce the same values, and pay for them, again.
void NewBlockView::OnClose() {
    tween::Package::Kill(TimerKey());
    GameMgr& game = *GameMgr::Current();
    MainData& main = game.DataMgr->MainData;
    main.awardblockid += 1;
    for (int k = 0; k < 4; ++k) {
        TopItemData& item = main.topItemDatas[static_cast<std::size_t>(k)];
        item.blocklevel = main.awardblockid + k - 1;
        item.isreserve = item.blocklevel + 1 == main.awardblockid;
    }
    game.BoardMgr->SaveGameData();
    frame::Views()->RefreshView(UIConfig::MainView, &main);
}

}  // namespace RUVU
