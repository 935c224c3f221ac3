// What the catalogue offers and how far each entry has come.
#include "RedeemTest.h"

#include <vector>

#include "engine/Log.h"
#include "redeem/RedeemDialog.h"

namespace redeem_test {
namespace {

TEST(RedeemShowEntry, PayoutScalesByTheGame) {
    Redeem::RedeemShowEntry entry;
    entry.rewardVal = 100;
    // The first scale belongs to ML and the second to FF, so 100 becomes 150 or 200. RB and the
    // value 0 have none and pay the plain reward.
    entry.scales = {1.5, 2};
    EXPECT_EQ(entry.GetRewardValWithGameID(RedeemGameType::ML), 150);
    EXPECT_EQ(entry.GetRewardValWithGameID(RedeemGameType::FF), 200);
    EXPECT_EQ(entry.GetRewardValWithGameID(RedeemGameType::RB), 100);
    EXPECT_EQ(entry.GetRewardValWithGameID(static_cast<RedeemGameType>(0)), 100);
}

// Cut, never rounded up past what the balance holds; no leading zero; "0" for nothing.
TEST(RedeemDialog, DiamondLabelCutsToTwoDecimals) {
    // One diamond is 10000 atoms and one shown hundredth is 100, so 99 atoms show as nothing and
    // 99999 stop at 9.99.
    const std::vector<std::pair<int64_t, const char*>> cases = {
        {0, "0"}, {99, "0"}, {5000, ".5"}, {500, ".05"}, {99960, "9.99"}, {99999, "9.99"}, {100000, "10"}, {123456, "12.34"}};
    for (const auto& [atoms, text] : cases) EXPECT_EQ(Redeem::RedeemDialog::DiamondLabel(atoms), text) << atoms;
}

// An entry costing nothing never reaches the list: the game refuses the configuration holding it
// (check_config_test), so every configured entry is offered, in order, without an error.
TEST_F(RedeemTest, TheListOffersEveryEntryInOrder) {
    std::vector<std::string> errors;
    engine::log::SetSink([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
    std::vector<int> ids;
    for (const auto& entry : redeem->GetRedeemShowList()) ids.push_back(entry.redeemId);
    engine::log::SetSink({});
    // The desktop host's A/B content turns task entries on.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RedeemTest, ProgressCountsAtomsForDiamondsAndLevelsForTasks) {
    Give(RewardItemType::Cash, 25000);
    maxLevel = 40;
    const auto diamond = *redeem->GetRedeemShowEntry(2);
    EXPECT_EQ(diamond.curCount, 25000);
    EXPECT_EQ(diamond.target, 100000);
    EXPECT_DOUBLE_EQ(diamond.progress, 0.25);
    EXPECT_EQ(diamond.tabIcon, "ui://Redeems/ico_Diamond");
    const auto task = *redeem->GetRedeemShowEntry(1);
    EXPECT_EQ(task.curCount, 40);
    EXPECT_EQ(task.target, 17);
    EXPECT_EQ(task.tabIcon, "ui://Redeems/ico_Task");
    EXPECT_EQ(redeem->minTargetDiamond(), 10);
    EXPECT_EQ(redeem->minTargetCash(), 70);
}

}  // namespace
}  // namespace redeem_test
