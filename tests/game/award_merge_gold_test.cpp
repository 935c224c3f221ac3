// Merge gold: every merged block pays 10 coins, 1 coin close to the gold limit, nothing at it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "TablesTest.h"

namespace {

using Reward::RewardItemType;
using tables_test::TablesTest;

constexpr int64_t Coin = 10000;  // atoms

class MergeGold : public TablesTest {
protected:
    // A limit of 512 coins puts the bounds on whole atoms: 5114880 atoms are exactly 9990
    // ten-thousandths of it, 5119995 atoms exactly 9999.990234375.
    MergeGold() { config["miscelConfig"]["gold_limit"] = 512; }

    int64_t PaidAt(int64_t atoms) {
        SetBalance(RewardItemType::Gold, atoms);
        awards().CombineBlockAward(*game().BoardMgr->GetControlBlock());
        return Atoms(RewardItemType::Gold) - atoms;
    }
};

TEST_F(MergeGold, ThinsOutAtTheTwoBoundsOfTheGoldPercentage) {
    Start();
    struct Case {
        int64_t atoms;
        double percent;
        int64_t paid;
    };
    const std::vector<Case> cases = {
        {0, 0, 10 * Coin},
        {5114879, 9989.998046875, 10 * Coin},
        {5114880, 9990, Coin},
        {5119994, 9999.98828125, Coin},
        {5119995, 9999.990234375, 0},
        {6000000, 11718.75, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atoms);
        SetBalance(RewardItemType::Gold, c.atoms);
        ASSERT_EQ(tables().GetGoldPrcent(), c.percent);
        EXPECT_EQ(PaidAt(c.atoms), c.paid);
    }
}

// 9999.99 itself, as a double, would already stop the coin between it and its single-precision value.
TEST_F(MergeGold, TheUpperBoundIsTheSinglePrecisionValue) {
    config["miscelConfig"]["gold_limit"] = 8192;
    Start();
    SetBalance(RewardItemType::Gold, 81919919);
    ASSERT_GT(tables().GetGoldPrcent(), 9999.99);
    EXPECT_EQ(PaidAt(81919919), Coin);
    EXPECT_EQ(PaidAt(81919920), 0);
}

TEST_F(MergeGold, IsPaidWithTheMoneyFeaturesOff) {
    money = false;
    Start();
    ASSERT_FALSE(Quarn::QuarnSDK::AB());
    EXPECT_EQ(PaidAt(0), 10 * Coin);
}

}  // namespace
