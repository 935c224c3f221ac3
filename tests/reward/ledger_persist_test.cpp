#include <gtest/gtest.h>

#include <string>

#include "LedgerTest.h"
#include "presenter/util/Base64.h"

namespace ledger_test {
namespace {

using LedgerPersist = LedgerTest;

const std::string kRecordKey = "__Option_Reward.RewardData";

TEST_F(LedgerPersist, BalancesAndCashOutsSurviveARestart) {
    ledger->Add(RewardItemType::Cash, 3.25, RewardPresenter::EffectFly);
    ledger->Add(RewardItemType::Gold, 12, RewardPresenter::EffectNone);
    ASSERT_TRUE(ledger->Cost(RewardItemType::Cash, 2, RewardPresenter::WayCounted));
    EXPECT_FALSE(app.prefs().HasKey(kRecordKey));
    app.Frames(1);
    // The stored form: kinds by number, atoms by value.
    EXPECT_EQ(Master::Base64::Decode(app.prefs().GetString(kRecordKey)),
              R"({"items":[[1,12500],[2,120000]],"redeemCosts":[[1,20000]]})");

    Restart();
    EXPECT_EQ(ledger->cashAtom(), 12500);
    EXPECT_EQ(ledger->gold(), 12);
    EXPECT_EQ(ledger->GetHistoryAtomCount(RewardItemType::Cash), 32500);
    EXPECT_EQ(ledger->GetAtomCount(RewardItemType::Amazon), 0);
}

// A booking made just before the player closes the game is not lost to the once-a-frame writer.
TEST_F(LedgerPersist, ABookingRightBeforeQuitIsKept) {
    ledger->Add(RewardItemType::Amazon, 4, RewardPresenter::EffectNone);
    Restart();
    EXPECT_EQ(ledger->amazon(), 4);
}

TEST_F(LedgerPersist, AZeroBookingWritesNothing) {
    ledger->Add(RewardItemType::Gold, 0, RewardPresenter::EffectFly);
    ledger->Clear(RewardItemType::Gold);
    app.Frames(2);
    EXPECT_FALSE(app.prefs().HasKey(kRecordKey));
    EXPECT_TRUE(tracked.empty());
}

}  // namespace
}  // namespace ledger_test
