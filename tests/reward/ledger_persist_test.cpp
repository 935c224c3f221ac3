#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "LedgerTest.h"
#include "engine/Log.h"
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

// A stored record no booking could have made is unreadable: a number no balance can hold, whichever
// entry carries it, or an amount below zero. The ledger starts empty and one error line says why.
TEST_F(LedgerPersist, ARecordWithAnAmountNoBookingMakesIsUnreadable) {
    const struct {
        const char* record;
        const char* problem;
    } cases[] = {
        {R"({"items":[[1,5],[2,1e300]]})", "/items/1/1: 1e+300 is outside"},
        {R"({"items":[[2,1e300],[1,5]]})", "/items/0/1: 1e+300 is outside"},
        {R"({"items":[[1,5],[3,2.5],[2,7]]})", "/items/1/1: 2.5 is not a whole number"},
        {R"({"items":[[1,5],[2,-30000]]})", "items of kind 2 is negative: -30000"},
        {R"({"items":[[1,5]],"redeemCosts":[[1,20000],[3,-1]]})", "redeemCosts of kind 3 is negative: -1"},
    };
    std::vector<std::string> errors;
    engine::log::SetSink([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        app.Restart();
        app.prefs().SetString(kRecordKey, Master::Base64::Encode(c.record));
        errors.clear();
        Start();
        for (RewardItemType kind : {RewardItemType::Cash, RewardItemType::Gold, RewardItemType::Amazon}) {
            EXPECT_EQ(ledger->GetAtomCount(kind), 0);
            EXPECT_EQ(ledger->GetHistoryAtomCount(kind), 0);
        }
        EXPECT_EQ(ledger->goldString(), "0");
        EXPECT_EQ(errors.size(), 1u);
        const std::string line = errors.empty() ? "" : errors[0];
        EXPECT_NE(line.find("Reward.RewardData"), std::string::npos) << line;
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;
    }
    engine::log::SetSink({});
}

}  // namespace
}  // namespace ledger_test
