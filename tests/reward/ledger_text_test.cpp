/*
 * Pins the text the player sees for an amount, first through the static formatters and then
 * through the ledger's string properties. Diamond form groups thousands and cuts to three
 * decimals, while gold is shown in whole units with a k or m suffix once it is large.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "LedgerTest.h"

namespace ledger_test {
namespace {

struct TextCase {
    int64_t atoms;
    const char* text;
};

TEST(LedgerText, DiamondFormCutsToThreeDecimals) {
    const TextCase cases[] = {
        {0, "0"},           {5, "0"},           {9, "0"},         {10, "0.001"},
        {1234, "0.123"},    {5000, "0.5"},      {9999, "0.999"},  {10000, "1"},
        {15000, "1.5"},     {10005, "1"},       {10010, "1.001"}, {123456789, "12,345.678"},
        {5700, "0.57"},     {10000000000, "1,000,000"},           {999999999, "99,999.999"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(RewardPresenter::ToAtomDiamondString(c.atoms), c.text) << c.atoms;
}

// Every fraction of a unit: cut, never rounded up by the floating-point path.
TEST(LedgerText, EveryFractionIsCutNotRounded) {
    for (int64_t atoms = 1; atoms < 10000; ++atoms) {
        // Adding 1000 and dropping the first character keeps the leading zeros: 50 atoms give 5,
        // then 1005, then "005", which is the fraction of 0.005.
        std::string digits = std::to_string(atoms / 10 + 1000).substr(1);  // three digits
        // For "000" the search returns npos, and npos + 1 wraps to 0, so the whole string is
        // erased. That covers atoms 1 to 9, which must print no point at all.
        digits.erase(digits.find_last_not_of('0') + 1);
        const std::string fraction = digits.empty() ? "" : "." + digits;
        ASSERT_EQ(RewardPresenter::ToAtomDiamondString(atoms), (digits.empty() ? "0" : "0" + fraction)) << atoms;
        ASSERT_EQ(RewardPresenter::ToAtomDiamondString(70000 + atoms), "7" + fraction) << atoms;
    }
}

TEST(LedgerText, GoldInUnitsOtherKindsInDiamondForm) {
    // The part of a coin is dropped before shortening: 123459999 atoms are 12345 coins, shown as
    // 12.3k.
    EXPECT_EQ(RewardPresenter::AtomToString(RewardItemType::Gold, 123459999), "12.3k");
    EXPECT_EQ(RewardPresenter::AtomToString(RewardItemType::Gold, 9999999), "999");
    EXPECT_EQ(RewardPresenter::AtomToString(RewardItemType::Cash, 123459999), "12,345.999");
    EXPECT_EQ(RewardPresenter::AtomToString(RewardItemType::Amazon, 15000, false, 0), "1.5");
    EXPECT_EQ(RewardPresenter::NormalToString(RewardItemType::Gold, 2500000), "2.50m");
    EXPECT_EQ(RewardPresenter::NormalToString(RewardItemType::Cash, 2500), "2,500");
    EXPECT_EQ(RewardPresenter::ToCashString(2), "2");
    EXPECT_EQ(RewardPresenter::ToCashString(0.57), "0.57");
    // Negative zero must not show its sign.
    EXPECT_EQ(RewardPresenter::ToCashString(-0.0), "0");
}

using LedgerBalanceText = LedgerTest;

TEST_F(LedgerBalanceText, PropertiesShowTheBalances) {
    Give(RewardItemType::Gold, 123456789);
    Give(RewardItemType::Cash, 123456789);
    Give(RewardItemType::Amazon, 57000);
    EXPECT_EQ(ledger->goldString(), "12.3k");
    EXPECT_EQ(ledger->diamondString(), "12,345.678");
    EXPECT_EQ(ledger->cashString(), "12,345.678");
    EXPECT_EQ(ledger->amazonString(), "5");
    // 12345.6789 coins less 2345 leave 10000.6789, hence 10.0k. The cost is counted, so the
    // history text stays at 12.3k.
    EXPECT_TRUE(ledger->Cost(RewardItemType::Gold, 2345, RewardPresenter::WayCounted));
    EXPECT_EQ(ledger->goldString(), "10.0k");
    EXPECT_EQ(ledger->historyGoldString(), "12.3k");
}

}  // namespace
}  // namespace ledger_test
