// The money awards of a merge sequence: the repeated-block award (the first one a skin chip), the
// lucky spin after a big combo (the first one diamonds), the new-highest-block announcements, and a
// fixed multiple's place on the multiplier strip.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "TablesTest.h"
#include "presenter/runtime/SPlayer.h"

namespace {

using nlohmann::json;
using RUVU::LucyAwardType;
using Reward::RewardItemType;
using tables_test::TablesTest;

// Builds one row of a combine table. The coefficient scales the amount offered: 0.5 halves the
// gold award in the gold test below. The probability steers the draw: with diamonds and skins both
// at 0, gold is what gets offered, even though its own row is at 0 too.
json Percent(double precent, double coefficient, double probability) {
    return {{"precent", precent}, {"coefficient", coefficient}, {"probability", probability}};
}

// The tables are edited in the constructor because Start writes config into the assets copy and
// the game loads it from there. A test can still override a table, but has to do so before it
// calls Start.
class Awards : public TablesTest {
protected:
    Awards() {
        // Repeat merges from 64 on pay, diamonds only, unscaled.
        config["diamondCombineConfig"] = {Percent(0, 1, 1)};
        config["goldCombineConfig"] = {Percent(0, 1, 0)};
        config["skinCombineConfig"] = {Percent(0, 1, 0)};
        // Level 6 is the value 64 (2 to the power 6), so a repeated merge of 128 qualifies and one
        // of 32 does not.
        for (auto& row : config["blockCreatConfig"]) row["resetcombineblocklevel"] = 6;
    }
    RUVU::BlockPtr Block(int64_t value) {
        return game().BoardMgr->CreatTargetBlock({0, 0}, value, RUVU::BlockEnum::NormalBlock);
    }
    // Passes the same value as the merged value and as the block, which is the match ShowRAward
    // asks for. The local pointer keeps the block alive while the call works on the raw one.
    bool Repeat(int64_t value) {
        auto block = Block(value);
        return awards().ShowRAward({value}, 1024, block.get());
    }
};

// Diamonds have probability 1 here, so the skin chip cannot come from the draw: it is given
// because isfrcombine is still unset, and giving it sets the flag.
TEST_F(Awards, TheFirstRepeatedBlockAwardIsASkinChipWhateverTheDraw) {
    Start();
    ASSERT_FALSE(saved().isfrcombine);
    EXPECT_TRUE(Repeat(128));
    EXPECT_EQ(skinChipRewards, 1);
    EXPECT_TRUE(multipleRewards.empty());
    EXPECT_TRUE(saved().isfrcombine);

    // With the flag set the same merge now goes through the draw, so diamonds are offered and the
    // skin chip count stays at 1.
    EXPECT_TRUE(Repeat(128));
    EXPECT_EQ(skinChipRewards, 1);
    ASSERT_EQ(multipleRewards.size(), 1u);
    const RUVU::MultipleRewardData& award = multipleRewards[0];
    EXPECT_EQ(award.AwardType, LucyAwardType::Diomond);
    EXPECT_EQ(award.sdkIdentify, Quarn::SdkIdentify::ji_1);
    EXPECT_FALSE(award.isnew);
    EXPECT_EQ(award.newblockid, 128);
    EXPECT_EQ(award.view, "BLOCK");
    // The coefficient of 1 leaves the table's award for 128 unscaled.
    EXPECT_DOUBLE_EQ(award.amount, tables().GetRDiondAward(128));
}

TEST_F(Awards, RepeatedGoldIsOfferedOnTheGoldPlacement) {
    config["diamondCombineConfig"] = {Percent(0, 1, 0)};
    config["goldCombineConfig"] = {Percent(0, 0.5, 0)};
    Start();
    // Marks the first award as already given; otherwise this merge would pay the skin chip and no
    // gold would be recorded.
    saved().isfrcombine = true;
    EXPECT_TRUE(Repeat(256));
    ASSERT_EQ(multipleRewards.size(), 1u);
    EXPECT_EQ(multipleRewards[0].AwardType, LucyAwardType::Gold);
    EXPECT_EQ(multipleRewards[0].sdkIdentify, Quarn::SdkIdentify::ji_0);
    EXPECT_DOUBLE_EQ(multipleRewards[0].amount, tables().GetRGoldAward(256) * 0.5);
}

TEST_F(Awards, OnlyTheSequencesOwnHighBlockEarnsTheRepeatedAward) {
    Start();
    auto block = Block(128);
    // The temporary block lives until the end of the full expression, so the raw pointer is valid
    // throughout the call.
    EXPECT_FALSE(awards().ShowRAward({32}, 1024, Block(32).get())) << "below the threshold of 64";
    EXPECT_FALSE(awards().ShowRAward({256}, 1024, block.get())) << "not the value of the block";
    EXPECT_FALSE(awards().ShowRAward({}, 1024, block.get()));
    // A refused merge must not use up the first award, which is why the next call still pays the
    // skin chip.
    EXPECT_FALSE(saved().isfrcombine) << "nothing was drawn";
    // The block's value may sit anywhere among the merged values: 128 is second here and still
    // matches.
    EXPECT_TRUE(awards().ShowRAward({256, 128}, 1024, block.get()));
    EXPECT_EQ(skinChipRewards, 1);
}

TEST_F(Awards, NoMoneyAwardWithTheMoneyFeaturesOff) {
    money = false;
    Start();
    // Each of the three calls has arguments that meet its threshold, so the money switch is what
    // holds the awards back.
    EXPECT_FALSE(Repeat(128));
    awards().ShowSpinAward(8, false, false);
    awards().ShowFAward({4096});
    // New-block dialogs with diamonds open after a delay, so the emptiness of newBlocks proves
    // something only once that time has passed.
    app().Seconds(1);
    EXPECT_EQ(skinChipRewards, 0);
    EXPECT_TRUE(spins.empty());
    EXPECT_TRUE(newBlocks.empty());
    EXPECT_FALSE(saved().isfrcombine);
}

class Spin : public Awards {
protected:
    Spin() {
        // The wheel's kind draw can only give gold.
        config["spinStepConfig"] = {{{"type", "diomd"}, {"weight", {0, 0, 0, 0}}},
                                    {{"type", "gold"}, {"weight", {1, 1, 1, 1}}},
                                    {{"type", "skin"}, {"weight", {0}}}};
    }
};

TEST_F(Spin, TheFirstSpinPaysDiamondsThenTheDrawDecides) {
    Start();
    awards().ShowSpinAward(4, false, false);
    ASSERT_EQ(spins.size(), 1u);
    EXPECT_EQ(spins[0].awardType, LucyAwardType::Diomond);
    EXPECT_TRUE(saved().isfspin);
    // The dialog is replaced by a recorder that just stores the data, so the pause does not come
    // from the dialog.
    EXPECT_FALSE(Master::SPlayer::isRunning()) << "the wheel pauses the game";
    awards().ShowSpinAward(5, false, false);
    ASSERT_EQ(spins.size(), 2u);
    EXPECT_EQ(spins[1].awardType, LucyAwardType::Gold);
}

// A combo of 3 is one short. The two combos of 6 are long enough, but either flag alone blocks the
// wheel. The first spin's diamonds stay unspent, as isfspin shows.
TEST_F(Spin, OnlyAComboOfFourWithoutAnotherAwardOpensTheWheel) {
    Start();
    awards().ShowSpinAward(3, false, false);
    awards().ShowSpinAward(6, true, false);
    awards().ShowSpinAward(6, false, true);
    EXPECT_TRUE(spins.empty());
    EXPECT_FALSE(saved().isfspin);
}

TEST_F(Spin, TheWheelHasASegmentPerConfiguredKind) {
    // The kind "free" is unknown, so a file with it would be refused; StartOnRefusedTables puts
    // these tables in force after loading. One head amount and one weight per kind leave a single
    // possible amount for gold and for diamonds.
    config["spinItemConfig"]["type"] = {"gold", "diomd", "skin", "free", "gold"};
    config["spinGoldHeadConfig"] = {700};
    config["spinDiamondHeadConfig"] = {0.25};
    config["spinGoldConfig"] = {{{"id", 0}, {"weight", {1}}}};
    config["spinDiamondConfig"] = {{{"id", 0}, {"weight", {1}}}};
    StartOnRefusedTables();
    awards().ShowSpinAward(4, false, false);
    ASSERT_EQ(spins.size(), 1u);
    const auto& segments = spins[0].spinItemDatas;
    ASSERT_EQ(segments.size(), 4u) << "an unknown kind adds no segment";
    // The ID is the position in the configured list, not in the wheel: skipping "free" at 3 leaves
    // the last gold segment with ID 4.
    const std::vector<int> ids = {0, 1, 2, 4};
    const std::vector<LucyAwardType> kinds = {LucyAwardType::Gold, LucyAwardType::Diomond, LucyAwardType::Skin,
                                              LucyAwardType::Gold};
    const std::vector<double> amounts = {700, 0.25, 1, 700};
    for (std::size_t i = 0; i < segments.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(segments[i].ID, ids[i]);
        EXPECT_EQ(segments[i].lucyAwardType, kinds[i]);
        EXPECT_EQ(segments[i].amount, amounts[i]);
    }
}

// Reaching 64 with 32 as the saved highest value and level 5 next to announce: 32 and 64 are both
// announced, and the highest value moves two levels past the target strip.
TEST_F(Awards, EveryValuePassedIsAnnouncedAsNew) {
    Start();
    saved().maxblockid = 32;
    data().MainData.awardmaxid = 5;
    data().MainData.awardblockid = 5;
    awards().ShowFAward({64});
    EXPECT_TRUE(newBlocks.empty()) << "the diamond dialog waits for the merge to settle";
    // Long enough for the delayed dialogs to open.
    app().Seconds(0.6);
    ASSERT_EQ(newBlocks.size(), 2u);
    EXPECT_EQ(newBlocks[0].newblockid, 32);
    EXPECT_EQ(newBlocks[1].newblockid, 64);
    for (const auto& block : newBlocks) EXPECT_EQ(block.AwardType, LucyAwardType::Diomond);
    // Each announcement moves one level on: 32 is level 5, 64 is level 6, so the next to announce
    // is 7. The saved highest value becomes 2 to the power 7, or 128, which is above the 64
    // actually reached.
    EXPECT_EQ(data().MainData.awardmaxid, 7);
    EXPECT_EQ(saved().maxblockid, int64_t{1} << 7);
}

TEST_F(Awards, NearTheDiamondLimitEveryNewValueIsAnnouncedWithGoldAtOnce) {
    for (auto& rule : config["blockRulesConfig"]) rule["fdiamond"] = 0;
    config["miscelConfig"]["diamond_limit"] = 100;
    Start();
    // At 10000 atoms a unit this puts the balance exactly on the limit of 100. That is what turns
    // the announcements to gold; with fdiamond at 0 but no such balance, the next test gets no
    // dialog.
    SetBalance(RewardItemType::Cash, 100 * 10000);
    saved().maxblockid = 16;
    data().MainData.awardmaxid = 4;
    data().MainData.awardblockid = 4;
    awards().ShowFAward({32});
    // No time is advanced before this check: unlike the diamond dialogs, the gold ones open within
    // the call. Levels 4 and 5, the values 16 and 32, are both announced.
    ASSERT_EQ(newBlocks.size(), 2u);
    EXPECT_EQ(newBlocks[0].AwardType, LucyAwardType::Gold);
    EXPECT_EQ(newBlocks[1].newblockid, 32);
}

TEST_F(Awards, ANewValueWithoutDiamondsOpensNoDialogButStillCounts) {
    for (auto& rule : config["blockRulesConfig"]) rule["fdiamond"] = 0;
    Start();
    saved().maxblockid = 16;
    data().MainData.awardmaxid = 4;
    data().MainData.awardblockid = 4;
    awards().ShowFAward({16});
    app().Seconds(1);
    EXPECT_TRUE(newBlocks.empty());
    // Level 4 is passed without a dialog, so the next is 5 and the saved value 2 to the power 5,
    // or 32. The later 8 is below that and changes nothing.
    EXPECT_EQ(data().MainData.awardmaxid, 5);
    EXPECT_EQ(saved().maxblockid, 32);
    awards().ShowFAward({8});
    EXPECT_EQ(data().MainData.awardmaxid, 5) << "below the saved highest value";
}

class FixedMultiple : public TablesTest {
protected:
    FixedMultiple() {
        config["diamondStepConfig"] = {1, 2, 5, 10};
        // All the weight is on the first cell, so the draw gives index 0 and any other index must
        // come from a fixed multiple.
        config["diamondConfig"] = {{{"count", 0}, {"weights", {1, 0, 0, 0}}}};
        config["diamondCombineConfig"] = {Percent(0, 1, 1)};
        config["skinCombineConfig"] = {Percent(0, 1, 0)};   // diamonds take every chance: none is left for skins
        for (auto& rule : config["blockRulesConfig"]) {
            const int level = rule["level"];
            // Level 9 (512) is fixed at 3, between two steps; level 10 (1024) at 20, past the last
            // step; 0 means no fixed multiple.
            rule["multiple"] = level == 9 ? 3 : level == 10 ? 20 : 0;
        }
    }
};

// The strip stops on the first step not below the fixed multiple, which is what is paid.
TEST_F(FixedMultiple, StopsTheStripOnTheFirstStepNotBelowIt) {
    Start();
    const RUVU::NewBlockData offer = tables().GetDimondCoefficient(0, 512);
    // Steps 1 and 2 are below 3 and 5 is the first that is not, so the strip stops at index 2
    // while 3 is paid, not 5.
    EXPECT_EQ(offer.index, 2);
    EXPECT_EQ(offer.multiple, 3);
    EXPECT_EQ(offer.muplelist, (std::vector<double>{1, 2, 5, 10}));
    EXPECT_EQ(offer.newblockid, 512);
    EXPECT_DOUBLE_EQ(offer.amount, tables().GetFBlockAward(512));

    // The last argument scales the amount and leaves the strip and the multiple alone. The amount
    // does not include the multiple.
    const RUVU::MultipleRewardData repeat = tables().GetResetDimondCoefficient(0, 512, 0.5);
    EXPECT_EQ(repeat.index, 2);
    EXPECT_EQ(repeat.multiple, 3);
    EXPECT_DOUBLE_EQ(repeat.amount, tables().GetRDiondAward(512) * 0.5);
}

TEST_F(FixedMultiple, AboveEveryStepKeepsTheDrawnCell) {
    Start();
    const RUVU::NewBlockData offer = tables().GetDimondCoefficient(0, 1024);
    // 20 is above the last step, 10, so no cell can stand for it: the index stays at the drawn 0
    // and the multiple is still 20.
    EXPECT_EQ(offer.index, 0);
    EXPECT_EQ(offer.multiple, 20);
}

TEST_F(FixedMultiple, WithoutOneTheDrawnStepIsPaid) {
    Start();
    // 256 is level 8, whose multiple is 0, so the drawn cell 0 decides and its step, 1, is paid.
    const RUVU::NewBlockData offer = tables().GetDimondCoefficient(0, 256);
    EXPECT_EQ(offer.index, 0);
    EXPECT_EQ(offer.multiple, 1);
    const RUVU::MultipleRewardData spin = tables().GetSpinDimondCoefficient(0, 0.75);
    EXPECT_EQ(spin.amount, 0.75);
    EXPECT_EQ(spin.multiple, 1);
}

}  // namespace
