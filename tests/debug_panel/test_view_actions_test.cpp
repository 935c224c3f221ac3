// What the panel's game entries open and change: the advert switches, the award dialogs with their
// offers, the game-over data, the spin, skin-chip and redeem screens, the weight tables and the panel's look.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestPanelTest.h"
#include "game/board/BoardMgr.h"
#include "game/board/ConfigurationMgr.h"
#include "game/board/DataMgr.h"
#include "game/views/GameOverView.h"
#include "game/views/LuckySpinView.h"
#include "game/views/NewBlockView.h"
#include "presenter/dialog/SDialogManager.h"
#include "presenter/runtime/SPlayer.h"
#include "presenter/util/Util.h"
#include "redeem/RedeemSelectGameDialog.h"
#include "sdk/ad/AdSdkPresenter.h"
#include "sdk/bridge/Sdk.h"
#include "skin_chip/SkinChipPresenter.h"
#include "skin_chip/SkinChipRewardDialog.h"

namespace {

using Quarn::AdSdkPresenter;
using Quarn::QuarnSDK;
using Quarn::SdkIdentify;
using test_panel_test::TestPanelTest;

// The reward arrives in both modes while the switch is on; what differs is whether the host's
// reward video counter moves.
TEST_F(TestPanelTest, TheFreeVideoSwitchOnlyRewardsInTestMode) {
    Start();
    TapButton("广告-Video");
    ASSERT_TRUE(AdSdkPresenter::Instance()->Test_FREE_VIDEO);
    // Free in test mode: rewarded without the host showing a video.
    for (bool testMode : {false, true}) {
        SCOPED_TRACE(testMode);
        Master::Util::SetIsTestMode(testMode);
        // The counter is compared as a difference, since the earlier round may already have raised
        // it.
        const int shown = Quarn::Sdk::GetRewardAdTimes();
        bool rewarded = false;
        AdSdkPresenter::Instance()->CheckShowReward(SdkIdentify::ji_0, [&] { rewarded = true; }, nullptr);
        // No frame runs between the call and this check, so the reward callback must have run
        // before CheckShowReward returned.
        EXPECT_TRUE(rewarded);
        EXPECT_EQ(Quarn::Sdk::GetRewardAdTimes() - shown, testMode ? 0 : 1);
    }
    Master::Util::SetIsTestMode(false);
    // The same entry toggles: the second tap turns the switch off again.
    TapButton("广告-Video");
    EXPECT_FALSE(AdSdkPresenter::Instance()->Test_FREE_VIDEO);
    TapButton("广告-Full");
    EXPECT_TRUE(AdSdkPresenter::Instance()->Test_FREE_FULL);
}

TEST_F(TestPanelTest, TheNewBlockEntryOpensItsViewOnce) {
    money = true;
    Start();
    auto& dialogs = QuarnSDK::dialogs();
    std::vector<int64_t> opened;
    // The original opener is copied before it is replaced, so the recorder can pass the data on
    // and the real view still opens. Calling dialogs.newBlock from inside the recorder would call
    // itself.
    auto open = dialogs.newBlock;
    dialogs.newBlock = [&](RUVU::NewBlockData& data) {
        opened.push_back(data.newblockid);
        EXPECT_EQ(data.AwardType, RUVU::LucyAwardType::Diomond);
        open(data);
    };
    ASSERT_NE(game().ConfigurationMgr->GetFBlockAward(32), 0);
    TapButton("新方块奖励-32");
    // Closing the view three times, a second apart, gives any further opening time to happen and
    // be recorded; the list must still hold the single 32.
    for (int i = 0; i < 3; ++i) {
        app().Seconds(1);
        Master::SDialogManager::instance().CloseDialog<RUVU::NewBlockView>();
    }
    app().Seconds(1);
    EXPECT_EQ(opened, std::vector<int64_t>{32});
    // Two entries share this label, and index 1 picks the second. Its block is 1 << 29 =
    // 536870912, not the 256 of the label.
    TapButton("新方块奖励-256", 1);
    app().Seconds(1);
    EXPECT_EQ(opened, (std::vector<int64_t>{32, int64_t{1} << 29}));
}

TEST_F(TestPanelTest, TheRepeatedBlockEntriesOfferBlock128AtTheirFactors) {
    Start();
    std::optional<RUVU::MultipleRewardData> offered;
    // The replacement only keeps a copy of the offer and does not call the original opener, so no
    // dialog covers the panel for the next case.
    QuarnSDK::dialogs().multipleReward = [&](const RUVU::MultipleRewardData& data) { offered = data; };
    struct Case {
        const char* label;
        RUVU::LucyAwardType type;
        double amount;
        SdkIdentify placement;
    };
    const RUVU::ConfigurationMgr& tables = *game().ConfigurationMgr;
    // Gold is offered at 2.5 times the table's award for block 128 and Diomond at 1.5 times.
    // Reading the base from the tables keeps the test valid when the configured awards change.
    const Case cases[] = {
        {"重复128方块金币奖励", RUVU::LucyAwardType::Gold, tables.GetRGoldAward(128) * 2.5, SdkIdentify::ji_0},
        {"重复128方块钻石奖励", RUVU::LucyAwardType::Diomond, tables.GetRDiondAward(128) * 1.5, SdkIdentify::ji_1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without the reset, the first case's offer would satisfy the ASSERT_TRUE of the second
        // even if its entry did nothing.
        offered.reset();
        TapButton(c.label);
        app().Seconds(1);
        ASSERT_TRUE(offered);
        EXPECT_EQ(offered->AwardType, c.type);
        EXPECT_DOUBLE_EQ(offered->amount, c.amount);
        EXPECT_EQ(offered->sdkIdentify, c.placement);
        EXPECT_EQ(offered->view, "BLOCK");
    }
}

TEST_F(TestPanelTest, TheReviveEntryOpensGameOverWithTheBoardsHighestBlock) {
    Start();
    // The test board has to be loaded first: it fixes the blocks on the board, so the expected
    // maximum of 8192 does not depend on how the game started.
    TapButton("测试界面");
    TapButton("复活弹窗");
    app().Seconds(1);
    EXPECT_EQ(data().GameOverData.maxblockid, 8192);
    EXPECT_TRUE(RUVU::GameOverView::isShowing());
}

// The entries of the other screens open them or act on their records.
TEST_F(TestPanelTest, TheSpinSkinAndRedeemEntriesReachTheirScreens) {
    money = true;
    Start();
    auto& dialogs = Master::SDialogManager::instance();
    const struct {
        const char* label;
        bool (*open)();
    } screens[] = {{"大转盘", RUVU::LuckySpinView::isShowing},
                   {"皮肤弹窗", Redeem::SkinChipRewardDialog::isShowing},
                   {"打开游戏选择", Redeem::RedeemSelectGameDialog::isShowing}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.label);
        TapButton(screen.label);
        app().Seconds(1);
        EXPECT_TRUE(screen.open());
        // Each screen is closed and given a second to go before the next tap, so the panel opens
        // over the board and not over the previous screen.
        dialogs.CloseAllDialog();
        app().Seconds(1);
    }
    auto* chips = Redeem::SkinChipPresenter::Instance();
    // Filling comes before clearing, so the 0 at the end is the work of the clear entry and not
    // just the starting value.
    TapButton("皮肤碎片全满");
    EXPECT_GE(chips->minSkinChipProgress(), 10000);
    TapButton("清空全部皮肤碎片");
    EXPECT_EQ(chips->minSkinChipProgress(), 0);
}

TEST_F(TestPanelTest, WeightEntriesShowTheTablesForTheTypedValues) {
    Start();
    // One opening serves all the checks, because Submit taps a button inside an entry and that
    // leaves the panel open, unlike TapButton.
    Open();
    RUVU::ConfigurationMgr& tables = *game().ConfigurationMgr;
    // The weights are taken by value because ListToStr wants a pointer, and the tables' results
    // are passed in directly as temporaries.
    const auto text = [](std::vector<int> weights) { return Master::Util::ListToStr(&weights); };
    EXPECT_EQ(Submit("根据最大方块生成权重", "1024"), text(tables.GetNextBlockWeight(1024)));
    // The input order is the reverse of the argument order: 500000 is typed first but is the
    // second argument.
    EXPECT_EQ(Submit("大转盘结算权重", "500000", "20"), text(tables.GetSpinAwardWeight(20, 500000)));
    ui::GComponent& entry = Entry("道具生成权重");
    // Nothing is typed for this entry, so its button is tapped directly; Submit would first write
    // into n11.
    dialog_test::Tap(app(), entry.GetChild("n12").get());
    EXPECT_EQ(entry.GetChild("n13")->text(),
              text(tables.GetPropWeight({RUVU::PropType::ElimentLight, RUVU::PropType::LevelUp, RUVU::PropType::Rainbow})));
    // Only the opening bracket is checked: a typed 0 yields a weight list, not a refusal message.
    EXPECT_EQ(Submit("钻石系数", "0").front(), '[');
}

TEST_F(TestPanelTest, ThePanelLooksAsAuthored) {
    Start();
    Open();
    EXPECT_TRUE(app().MatchesScreenshot("test_panel"));
}

}  // namespace
