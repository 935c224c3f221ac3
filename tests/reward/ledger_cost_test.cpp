/*
 * Checks what the ledger does when a balance is spent, emptied or given an amount it cannot hold.
 * The first tests set a balance with Give, call Cost or Clear, and read back the atoms, the
 * cash-out history and the listener calls; one unit is 10000 atoms. The later ones use a fixture
 * that also collects error lines from the log. That is how they tell a refused booking, which logs
 * a line and changes nothing, from a sum that is clamped at the int64_t limit and logs none.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "LedgerTest.h"
#include "engine/Log.h"

namespace ledger_test {
namespace {

using LedgerCost = LedgerTest;

// Whole units and double units go through their own overloads.
struct CostCase {
    const char* what;
    // Balance and left are in atoms but amount is in units: 40000 here is 4 coins, short of a cost
    // of 5.
    int64_t balance;
    std::variant<int64_t, double> amount;
    bool paid;
    int64_t left;
};

TEST_F(LedgerCost, ACostIsPaidWholeOrNotAtAll) {
    const CostCase cases[] = {
        {"4 coins cannot pay 5", 40000, int64_t{5}, false, 40000},
        {"5 coins pay 5", 50000, int64_t{5}, true, 0},
        {"nothing to pay", 50000, int64_t{0}, false, 50000},
        {"a negative cost is no gift", 50000, int64_t{-3}, false, 50000},
        {"0.4 cannot pay 0.5", 4000, 0.5, false, 4000},
        {"0.57 pays 0.57 exactly", 5700, 0.57, true, 0},
        {"a negative double", 5700, -0.1, false, 5700},
    };
    for (const CostCase& c : cases) {
        // The cases share one ledger and a refused cost leaves its atoms there, such as the 40000
        // of the first case, so the kind is emptied before each round.
        ledger->Clear(RewardItemType::Gold);
        Give(RewardItemType::Gold, c.balance);
        // The generic lambda lets std::visit pass on the type the variant holds, so int64_t{5}
        // reaches the whole-unit overload and 0.5 the double one. Converting to a common type
        // first would leave one of them untested.
        auto cost = [&](auto amount) { return ledger->Cost(RewardItemType::Gold, amount, 0); };
        const bool paid = std::visit(cost, c.amount);
        EXPECT_EQ(paid, c.paid) << c.what;
        EXPECT_EQ(ledger->GetAtomCount(RewardItemType::Gold), c.left) << c.what;
    }
}

// Counted spending moves atoms from the balance into the history of cash-outs, so what the player
// has earned stays the same.
TEST_F(LedgerCost, CountedSpendingKeepsTheHistory) {
    Give(RewardItemType::Cash, 30000);
    // Of 30000 atoms, 20000 go to the redeemed history and 10000 stay; the earned total is the sum
    // of both, so it still reads 30000, or 3 units.
    EXPECT_TRUE(ledger->Cost(RewardItemType::Cash, 2, RewardPresenter::WayCounted));
    EXPECT_EQ(ledger->cashAtom(), 10000);
    EXPECT_EQ(ledger->GetHistoryRedeemCostAtomCount(RewardItemType::Cash), 20000);
    EXPECT_EQ(ledger->GetHistoryAtomCount(RewardItemType::Cash), 30000);
    EXPECT_EQ(ledger->GetHistoryCount(RewardItemType::Cash), 3);
    EXPECT_EQ(ledger->historyCashString(), "3");

    // An ordinary cost skips the redeemed history, so the earned total does drop: 5000 atoms held
    // plus 20000 redeemed is 2.5 units.
    EXPECT_TRUE(ledger->Cost(RewardItemType::Cash, 0.5, RewardPresenter::WayOrdinary));
    EXPECT_EQ(ledger->GetHistoryRedeemCostAtomCount(RewardItemType::Cash), 20000);
    EXPECT_DOUBLE_EQ(ledger->GetHistoryCountD(RewardItemType::Cash), 2.5);
    EXPECT_EQ(ledger->GetHistoryRedeemCostAtomCount(RewardItemType::Gold), 0);
}

TEST_F(LedgerCost, ClearEmptiesAndAnnouncesWithoutAnalytics) {
    int changes = 0;
    ledger->listener().OnCountChange(this, RewardItemType::Cash, [&] { ++changes; });
    ledger->Clear(RewardItemType::Cash);
    EXPECT_EQ(changes, 0);
    Give(RewardItemType::Cash, 25000);
    // Give may announce its own change to this listener, so the count restarts here and the 1
    // below belongs to Clear alone. Clearing the empty kind above must announce nothing.
    changes = 0;
    ledger->Clear(RewardItemType::Cash);
    EXPECT_EQ(ledger->cashAtom(), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(tracked.empty());
}

}  // namespace
}  // namespace ledger_test

namespace ledger_test {
namespace {

// An amount no balance can hold is an error of its caller: it is refused with an error line, and
// the balance the player has stays as it was.
class LedgerRefusal : public LedgerTest {
protected:
    LedgerRefusal() {
        // The sink is shared by the whole process and captures this, so it may stay installed only
        // as long as the fixture lives; the destructor takes it out again.
        engine::log::SetSink([this](engine::log::Level level, std::string_view line) {
            // The line is only a view, so a string of its own is built from it to outlast the
            // call.
            if (level == engine::log::Level::Error) errors.emplace_back(line);
        });
    }
    ~LedgerRefusal() override { engine::log::SetSink({}); }

    std::vector<std::string> errors;
};

TEST_F(LedgerRefusal, AnAmountOutOfRangeChangesNoBalance) {
    const double inf = std::numeric_limits<double>::infinity();
    // The doubles and the two int64_t limits take different overloads. 9.3e14 is the closest miss:
    // times 10000 it is 9.3e18 atoms, just above the int64_t maximum of about 9.22e18.
    const std::variant<int64_t, double> amounts[] = {
        inf, -inf, std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300, 9.3e14, std::numeric_limits<int64_t>::max(),
        std::numeric_limits<int64_t>::min(),
    };
    for (const auto& amount : amounts) {
        for (RewardItemType itemType : {RewardItemType::Cash, RewardItemType::Gold}) {
            ledger->Clear(itemType);
            Give(itemType, 123450000);
            // Emptied after the setup, so that the two lines expected below come from the Add and
            // the Cost of this round only.
            errors.clear();
            std::visit([&](auto a) { ledger->Add(itemType, a, RewardPresenter::EffectFly); }, amount);
            const bool paid = std::visit([&](auto a) { return ledger->Cost(itemType, a, RewardPresenter::WayCounted); }, amount);
            EXPECT_FALSE(paid) << amount.index();
            EXPECT_EQ(ledger->GetAtomCount(itemType), 123450000) << amount.index();
            EXPECT_EQ(ledger->GetHistoryRedeemCostAtomCount(itemType), 0);
            EXPECT_EQ(errors.size(), 2u) << "one line for each refused booking";
        }
    }
    EXPECT_TRUE(tracked.empty()) << "nothing changed, so nothing was tracked";
}

TEST_F(LedgerRefusal, SumsStopAtTheLargestBalanceInsteadOfWrapping) {
    // The division drops 5807 atoms, so this is the largest whole amount that still converts:
    // 922337203685477 units. One booking fits, and the second would pass the limit and must stop
    // exactly on it.
    const int64_t most = std::numeric_limits<int64_t>::max() / RewardPresenter::AtomPerUnit;
    ledger->Add(RewardItemType::Gold, most, RewardPresenter::EffectNone);
    ledger->Add(RewardItemType::Gold, most, RewardPresenter::EffectNone);
    EXPECT_EQ(ledger->GetAtomCount(RewardItemType::Gold), std::numeric_limits<int64_t>::max());
    ledger->AddAtom(RewardItemType::Gold, std::numeric_limits<int64_t>::max(), RewardPresenter::EffectNone,
                    RewardPresenter::WayOrdinary);
    EXPECT_EQ(ledger->GetAtomCount(RewardItemType::Gold), std::numeric_limits<int64_t>::max());
    // The magnitude of the int64_t minimum is one more than the maximum, so it cannot simply be
    // negated. The balance stops at 0, and the history takes the atoms that were really held, not
    // the amount asked for.
    ledger->AddAtom(RewardItemType::Gold, std::numeric_limits<int64_t>::min(), RewardPresenter::EffectNone,
                    RewardPresenter::WayCounted);
    EXPECT_EQ(ledger->GetAtomCount(RewardItemType::Gold), 0);
    EXPECT_EQ(ledger->GetHistoryRedeemCostAtomCount(RewardItemType::Gold), std::numeric_limits<int64_t>::max());
    EXPECT_TRUE(errors.empty());

    Give(RewardItemType::Cash, std::numeric_limits<int64_t>::max());
    ledger->Add(RewardItemType::Cash, 1, RewardPresenter::EffectNone);
    EXPECT_EQ(ledger->cashAtom(), std::numeric_limits<int64_t>::max());
    // A booking that cannot raise the full balance is still tracked. The balance is about 9.2e14
    // whole diamonds, far more than an int holds, so the reported count is capped at the int
    // maximum.
    EXPECT_EQ(tracked.back(), "512:get_diamond:eb_key1," + std::to_string(std::numeric_limits<int>::max()) + "#");
}

}  // namespace
}  // namespace ledger_test
