#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "LedgerTest.h"

namespace ledger_test {
namespace {

using LedgerTrack = LedgerTest;
using Sent = std::vector<std::string>;

struct Step {
    int64_t goldUnits;  // booked whole coins
    Sent sent;
};

// "get_coin" fires once each time gold crosses a 10000-coin step upward, with the number of steps.
TEST_F(LedgerTrack, GetCoinOnEachStepCrossedUpward) {
    Give(RewardItemType::Gold, 9999 * RewardPresenter::AtomPerUnit);
    const Step steps[] = {
        {10, {"512:get_coin:eb_key1,1#"}},    // 9999 -> 10009
        {9990, {}},                           // -> 19999
        {1, {"512:get_coin:eb_key1,2#"}},     // -> 20000
        {-1, {}},                             // -> 19999: down is silent
        {1, {"512:get_coin:eb_key1,2#"}},     // -> 20000 again
        {30000, {"512:get_coin:eb_key1,5#"}},  // two steps at once: one event, the new count
    };
    for (const Step& step : steps) {
        ledger->Add(RewardItemType::Gold, step.goldUnits, RewardPresenter::EffectFly);
        EXPECT_EQ(std::exchange(tracked, {}), step.sent) << ledger->gold();
    }
    ledger->Add(RewardItemType::Amazon, 20000, RewardPresenter::EffectNone);
    EXPECT_TRUE(tracked.empty());
}

// Every diamond change, up or down, reports the whole diamonds held.
TEST_F(LedgerTrack, GetDiamondOnEveryCashChange) {
    ledger->Add(RewardItemType::Cash, 0.9, RewardPresenter::EffectNone);
    ledger->Add(RewardItemType::Cash, 0.1, RewardPresenter::EffectFly);
    ledger->Add(RewardItemType::Cash, 123456, RewardPresenter::EffectNone);
    EXPECT_TRUE(ledger->Cost(RewardItemType::Cash, 123456.5, RewardPresenter::WayOrdinary));
    EXPECT_FALSE(ledger->Cost(RewardItemType::Cash, 1, RewardPresenter::WayOrdinary));
    ledger->Add(RewardItemType::Cash, 0.0, RewardPresenter::EffectNone);
    EXPECT_EQ(tracked, (Sent{"512:get_diamond:eb_key1,0#", "512:get_diamond:eb_key1,1#",
                             "512:get_diamond:eb_key1,123457#", "512:get_diamond:eb_key1,0#"}));
}

}  // namespace
}  // namespace ledger_test
