/*
 * Pins how units become atoms and back, and how bookings, limits and reads behave on top of that
 * conversion. Amounts enter as whole or double units, are turned into int64_t atoms at 10000 a
 * unit, and are summed as atoms, so a fraction is settled once per booking and not in the balance.
 * Reads in whole units cut toward zero, while the double getters keep the fraction.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "LedgerTest.h"

namespace ledger_test {
namespace {

struct UnitCase {
    double units;
    int64_t atoms;
};

// The epsilon goes with the sign, so values that binary floating point keeps just below their
// decimal (0.57 is 0.56999…) still book the atoms the player was shown.
TEST(LedgerUnits, DoubleUnitsBecomeAtomsByTheLedgersOneRounding) {
    // Anything below a whole atom is cut, not rounded: 0.00019 is 1.9 atoms and books 1, and
    // 0.00005 is half an atom and books 0. The epsilon must therefore stay small enough not to
    // lift such values to the next atom.
    const UnitCase cases[] = {
        {0.1, 1000},     {-0.1, -1000},       {0.57, 5700},     {-0.57, -5700}, {1.005, 10050},
        {0.29, 2900},    {0.00004, 0},        {0.00005, 0},     {0.0001, 1},    {0.00019, 1},
        {0.0, 0},        {12345.6789, 123456789}, {-2.00001, -20000},
    };
    for (const UnitCase& c : cases) EXPECT_EQ(RewardPresenter::ToAtomUnit(c.units), c.atoms) << c.units;
}

TEST(LedgerUnits, WholeUnitsAndBackTowardZero) {
    EXPECT_EQ(RewardPresenter::ToAtomUnit(3), 30000);
    EXPECT_EQ(RewardPresenter::ToAtomUnit(int64_t{-2}), -20000);
    // The argument type picks the overload: int64_t atoms give whole units cut toward zero, so
    // 19999 is 1 and -19999 is -1, while a double keeps the fraction.
    EXPECT_EQ(RewardPresenter::ToNormalUnit(int64_t{19999}), 1);
    EXPECT_EQ(RewardPresenter::ToNormalUnit(int64_t{-19999}), -1);
    EXPECT_DOUBLE_EQ(RewardPresenter::ToNormalUnit(15000.0), 1.5);
}

using LedgerBooking = LedgerTest;

TEST_F(LedgerBooking, DoubleBookingsLandOnExactAtoms) {
    ledger->Add(RewardItemType::Cash, 0.1, RewardPresenter::EffectFly);
    EXPECT_EQ(ledger->GetAtomCount(RewardItemType::Cash), 1000);
    ledger->Add(RewardItemType::Cash, 0.57, RewardPresenter::EffectNone);
    EXPECT_EQ(ledger->cashAtom(), 6700);
    ledger->Add(RewardItemType::Cash, -0.1, RewardPresenter::EffectNone);
    EXPECT_EQ(ledger->cashAtom(), 5700);
    // Ten tenths are one diamond exactly: no drift builds up in a balance.
    for (int i = 0; i < 10; ++i) ledger->Add(RewardItemType::Gold, 0.1, RewardPresenter::EffectNone);
    // Ten times 0.1 summed as doubles is 0.9999999999999999, which would read as 0 whole coins.
    // Summed as atoms it is 10 times 1000, exactly one coin.
    EXPECT_EQ(ledger->GetAtomCount(RewardItemType::Gold), 10000);
    EXPECT_EQ(ledger->gold(), 1);
}

TEST_F(LedgerBooking, ABalanceNeverGoesNegative) {
    Give(RewardItemType::Gold, 30000);
    // A loss larger than the balance is clamped: 30000 less 50000 atoms gives 0. The same holds
    // below for one atom taken from a kind that was never booked.
    ledger->Add(RewardItemType::Gold, -5, RewardPresenter::EffectNone);
    EXPECT_EQ(ledger->GetAtomCount(RewardItemType::Gold), 0);
    ledger->AddAtom(RewardItemType::Amazon, -1, RewardPresenter::EffectNone, RewardPresenter::WayOrdinary);
    EXPECT_EQ(ledger->GetAtomCount(RewardItemType::Amazon), 0);
}

TEST_F(LedgerBooking, KindsAreKeptApartAndUnbookedKindsReadZero) {
    EXPECT_EQ(ledger->GetAtomCount(RewardItemType::Amazon), 0);
    EXPECT_EQ(ledger->GetHistoryAtomCount(RewardItemType::Amazon), 0);
    ledger->Add(RewardItemType::Gold, 7, RewardPresenter::EffectNone);
    ledger->Add(RewardItemType::Amazon, 2.5, RewardPresenter::EffectNone);
    EXPECT_EQ(ledger->gold(), 7);
    EXPECT_EQ(ledger->diamond(), 0);
    EXPECT_EQ(ledger->amazon(), 2);
    EXPECT_DOUBLE_EQ(ledger->GetCountD(RewardItemType::Amazon), 2.5);
}

// Whole-unit limits ignore a part of a unit; double and atom limits do not.
TEST_F(LedgerBooking, HasCountAndLimits) {
    Give(RewardItemType::Gold, 45000);
    EXPECT_TRUE(ledger->HasCount(RewardItemType::Gold, 4.5));
    // 4.5001 units are 45001 atoms, a single atom more than is held, so the comparison has to be
    // exact to the atom.
    EXPECT_FALSE(ledger->HasCount(RewardItemType::Gold, 4.5001));
    EXPECT_FALSE(ledger->HasCount(RewardItemType::Gold, 5));
    EXPECT_TRUE(ledger->HasCountAtom(RewardItemType::Gold, 45000));
    EXPECT_TRUE(ledger->IsLimit(RewardItemType::Gold, 4));
    EXPECT_FALSE(ledger->IsLimit(RewardItemType::Gold, 5));
    EXPECT_TRUE(ledger->IsLimit(RewardItemType::Gold, 4.5));
    EXPECT_FALSE(ledger->IsLimitAtom(RewardItemType::Gold, 45001));
}

// The new-block award reads the balance as single precision does.
TEST_F(LedgerBooking, RelimitDiamidIsSinglePrecision) {
    Give(RewardItemType::Cash, 1000);
    // The exact comparison is intended. 0.1f widened to double is about 0.1000000015, and the next
    // line makes sure the value did not come from the double getter.
    EXPECT_EQ(ledger->RelimitDiamid(), static_cast<double>(0.1f));
    EXPECT_NE(ledger->RelimitDiamid(), ledger->cash());
    EXPECT_DOUBLE_EQ(ledger->cash(), 0.1);
}

}  // namespace
}  // namespace ledger_test
