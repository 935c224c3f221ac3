// The new-highest-value dialog: which award it offers and where, that it offers it once whichever
// of its close button and its timer comes first, and the target strip moving on when it goes.
#include <gtest/gtest.h>

#include <vector>

#include "BoardGameTest.h"
#include "DialogTest.h"
#include "TablesTest.h"
#include "game/views/NewBlockView.h"
#include "game/views/SettleAwardView.h"
#include "presenter/util/Util.h"
#include "facade/QuarnSDK.h"

namespace {

using dialog_test::kShown;
using dialog_test::TapChild;
using Reward::RewardItemType;
using RUVU::LucyAwardType;
using RUVU::NewBlockView;
using RUVU::SettleAwardView;
using tables_test::TablesTest;

// Opens the new-block dialog with chosen data, lets its timer or a tap close it, and checks what
// is offered next. Diamonds go to the multiplied-reward dialog or to the plain settlement,
// depending on the rule for the value, and the gold cases expect a multiplied offer. Multiplied
// offers are collected in `multipleRewards`, so its size tells how often the award was made. Tests
// that depend on the rule change `config` before Start().
class NewBlock : public TablesTest {
protected:
    // The value 64 opens the multiplied-reward dialog exactly when its rule says so.
    void SetDouble(bool isdouble) {
        // Rule types are powers of two: type 6 is 2^6 = 64, the value Open() uses when none is
        // given.
        for (auto& rule : config["blockRulesConfig"])
            if (rule["type"] == 6) rule["isdouble"] = isdouble ? 1 : 0;
    }
    std::shared_ptr<NewBlockView> Open(LucyAwardType kind, int64_t value = 64) {
        RUVU::NewBlockData data;
        data.AwardType = kind;
        data.newblockid = value;
        return NewBlockView::OpenDialog(data);
    }
};

TEST_F(NewBlock, ShowsTheValueReachedAndItsDiagnosticsOnlyWithLogging) {
    Start();
    // The switch is shared beyond this test, so its value is kept here and put back at the end.
    const bool logging = Master::Util::IsLog();
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        Master::Util::SetIsLog(on);
        auto view = Open(LucyAwardType::Diomond, 256);
        EXPECT_EQ(dialog_test::Child(*view, "_TargetBlock._Text")->text(), "256");
        // 256 is 2^8, hence picture 8.
        EXPECT_EQ(dialog_test::Child(*view, "_TargetBlock._Img")->asLoader()->url(), tables().GetImg(8));
        for (const char* label : {"_TargetBlock._guli", "_TargetBlock._qinhe"})
            EXPECT_EQ(dialog_test::Child(*view, label)->visible(), on);
        // No time has passed, so the dialog's own timer has not closed it; the second pass needs a
        // new one.
        Master::SDialogManager::instance().CloseDialog<NewBlockView>();
    }
    Master::Util::SetIsLog(logging);
}

TEST_F(NewBlock, ClosesByItselfAfterASecond) {
    Start();
    Open(LucyAwardType::Diomond);
    // 0.95 s and then 1.05 s lie on either side of the one-second limit.
    app().Seconds(0.95);
    EXPECT_TRUE(NewBlockView::isShowing());
    app().Seconds(0.1);
    EXPECT_FALSE(NewBlockView::isShowing());
}

TEST_F(NewBlock, AValueWithAMultipliedRuleOffersItsDiamondsMultiplied) {
    SetDouble(true);
    Start();
    Open(LucyAwardType::Diomond);
    // One second goes to the dialog itself, and the rest leaves room for the offer, which waits
    // until the dialog has gone.
    app().Seconds(2.5);
    EXPECT_FALSE(SettleAwardView::isShowing());
    ASSERT_EQ(multipleRewards.size(), 1u);
    const RUVU::MultipleRewardData& award = multipleRewards[0];
    EXPECT_EQ(award.AwardType, LucyAwardType::Diomond);
    // The coefficient is the one for a balance of 0, since nothing has been booked yet.
    EXPECT_DOUBLE_EQ(award.amount, tables().GetFBlockAward(64) * tables().GetDimondPercent(0).coefficient);
    EXPECT_EQ(award.newblockid, 64);
    EXPECT_EQ(award.muplelist, config["diamondStepConfig"].get<std::vector<double>>());
    EXPECT_DOUBLE_EQ(award.multiple, award.muplelist.at(static_cast<std::size_t>(award.index)));
    EXPECT_TRUE(award.isnew);
    EXPECT_EQ(award.view, "BLOCK");
    EXPECT_EQ(award.sdkIdentify, Quarn::SdkIdentify::ji_2);
}

TEST_F(NewBlock, AValueWithoutOneSettlesItsDiamondsPlainly) {
    SetDouble(false);
    Start();
    Open(LucyAwardType::Diomond);
    app().Seconds(1.1);
    EXPECT_TRUE(SettleAwardView::isShowing());
    // The extra time would let a late multiplied offer appear beside the settlement.
    app().Seconds(2);
    EXPECT_TRUE(multipleRewards.empty());
}

TEST_F(NewBlock, NearTheDiamondLimitGoldIsOfferedMultipliedOnceTheDialogHasGone) {
    Start();
    // The balance is set in atoms, 10000 to one, while the coefficient below is looked up with the
    // plain 40000.
    SetBalance(RewardItemType::Gold, 40000 * 10000);
    Open(LucyAwardType::Gold);
    app().Seconds(1.5);
    EXPECT_TRUE(multipleRewards.empty()) << "queued behind the new-block dialog";
    app().Seconds(1);
    ASSERT_EQ(multipleRewards.size(), 1u);
    const RUVU::MultipleRewardData& award = multipleRewards[0];
    EXPECT_EQ(award.AwardType, LucyAwardType::Gold);
    EXPECT_DOUBLE_EQ(award.amount, NewBlockView::GoldAward * tables().GetGoldPercent(40000).coefficient);
    EXPECT_EQ(award.muplelist, config["goldStepConfig"].get<std::vector<double>>());
    EXPECT_TRUE(award.isnew);
    EXPECT_EQ(award.view, "BLOCK");
    EXPECT_EQ(award.sdkIdentify, Quarn::SdkIdentify::ji_2);
}

// The close button pressed within the first second, then the timer: one offer, not two.
TEST_F(NewBlock, TheCloseButtonBeforeTheTimerOffersTheAwardOnce) {
    SetDouble(true);
    Start();
    for (LucyAwardType kind : {LucyAwardType::Diomond, LucyAwardType::Gold}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The list is shared by both passes, so the diamond offer must not count towards the gold
        // one.
        multipleRewards.clear();
        auto view = Open(kind);
        app().Seconds(kShown);
        TapChild(app(), *view, "_CloseBtn");
        app().Frames(1);
        EXPECT_FALSE(view->isOpen());
        // This is a further close on a dialog already shut; `view` keeps the object alive for it.
        // The 3 s that follow also pass the one-second timer, so three ways of closing must add up
        // to one offer.
        view->CloseView();
        app().Seconds(3);
        EXPECT_EQ(multipleRewards.size(), 1u);
    }
}

TEST_F(NewBlock, TheSettlementAfterTheCloseButtonBooksOnce) {
    SetDouble(false);
    Start();
    auto view = Open(LucyAwardType::Diomond);
    app().Seconds(kShown);
    TapChild(app(), *view, "_CloseBtn");
    // The settlement has to be open and ready for a tap before its button is pressed.
    app().Seconds(dialog_test::kShown + 0.5);
    auto settle = Master::SDialogManager::instance().GetDialog<SettleAwardView>();
    ASSERT_NE(settle, nullptr);
    TapChild(app(), *settle, "_Yes");
    app().Seconds(2);
    EXPECT_FALSE(SettleAwardView::isShowing());
    // The balance must equal one award in atoms; a second booking would double it. No coefficient
    // is applied here, unlike in the multiplied offer.
    EXPECT_EQ(Atoms(RewardItemType::Cash), static_cast<int64_t>(tables().GetFBlockAward(64) * 10000));
}

TEST_F(NewBlock, LeavingMovesTheTargetStripOnFromTheValueReached) {
    Start();
    // 6 stands for 64, the value the dialog opens with. Reaching it moves the target to 7 and the
    // strip to levels 6, 7, 8, 9, with the reached level first and marked as reserve.
    data().MainData.awardblockid = 6;
    Open(LucyAwardType::Diomond);
    app().Seconds(1.5);
    EXPECT_EQ(data().MainData.awardblockid, 7);
    const std::vector<RUVU::TopItemData>& items = data().MainData.topItemDatas;
    ASSERT_EQ(items.size(), 4u);
    for (std::size_t k = 0; k < items.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(items[k].blocklevel, static_cast<int64_t>(6 + k));
        EXPECT_EQ(items[k].isreserve, k == 0);
    }
}

// On the board as the player sees it, opened through the facade.
class NewBlockScreen : public board_game_test::BoardGameTest {};

TEST_F(NewBlockScreen, LooksAsDesigned) {
    Start();
    RUVU::NewBlockData data;
    data.newblockid = 512;
    Quarn::QuarnSDK::OpenNewBlockView(data);
    // The picture is taken before the dialog closes itself at one second.
    app().Seconds(0.6);
    EXPECT_TRUE(NewBlockView::isShowing());
    EXPECT_TRUE(app().MatchesScreenshot("new_block"));
}

}  // namespace
