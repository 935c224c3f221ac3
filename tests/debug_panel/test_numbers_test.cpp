// The panel's number inputs refuse what the ledger cannot book.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "debug_panel/TestNumbers.h"

namespace {

using RUVU::test_panel::ParseAmount;
using RUVU::test_panel::ParseWhole;

// Each text goes through ParseAmount, which returns either a double or a string with the reason
// for refusing.
TEST(TestNumbers, AmountsParseAndTheRestIsRefusedWithAReason) {
    struct Case {
        std::string text;
        bool accepted;
        double value;
    };
    // Spaces around the number and a leading plus are accepted, trailing characters are not. 1e12
    // is the largest amount accepted here, while 1e13 and -2e12 are refused. 1e400 and 1e-400 do
    // not fit a double's range.
    const Case cases[] = {
        {"12", true, 12},        {" -0.5 ", true, -0.5}, {"+3", true, 3},        {"1e3", true, 1000},
        {"1000000000000", true, 1e12},
        {"", false, 0},          {"abc", false, 0},      {"12abc", false, 0},    {"1,5", false, 0},
        {"nan", false, 0},       {"inf", false, 0},      {"-inf", false, 0},     {"1e400", false, 0},
        {"1e13", false, 0},      {"-2e12", false, 0},    {"+-1", false, 0},      {"1e-400", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseAmount(c.text);
        // This has to stop the test on a mismatch, because std::get on the wrong alternative below
        // would throw.
        ASSERT_EQ(std::holds_alternative<double>(parsed), c.accepted);
        if (c.accepted) EXPECT_EQ(std::get<double>(parsed), c.value);
        else EXPECT_FALSE(std::get<std::string>(parsed).empty());
    }
    EXPECT_EQ(std::get<std::string>(ParseAmount("1e-400")), "finer than 0.0001: 1e-400");
}

// Amounts booked as typed or not at all: no part of an atom, no more taken than there is.
TEST(TestNumbers, WhatTheLedgerCannotBookExactlyIsRefused) {
    // The amount is in whole units and the balance in atoms of 0.0001, so 25000 atoms are 2.5.
    // Taking 100 needs 1000000 atoms: exactly that balance is enough. 1.00005 would be 10000.5
    // atoms.
    const struct {
        double amount;
        int64_t balance;
        const char* reason;
    } cases[] = {
        {2.5, 0, nullptr},          {9999.99, 0, nullptr},   {0.0001, 0, nullptr},
        {-100, 1000000, nullptr},   {-100, 1000001, nullptr},
        {0.00001, 0, "finer than 0.0001: 1e-05"},            {1.00005, 0, "finer than 0.0001: 1.00005"},
        {-100, 0, "more than the balance of 0"},             {-1e12, 25000, "more than the balance of 2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        const auto reason = RUVU::test_panel::Unbookable(c.amount, c.balance);
        // A null reason in the table means bookable; it becomes "" because a string cannot be
        // compared with a null pointer.
        EXPECT_EQ(reason.value_or(""), c.reason ? c.reason : "");
    }
}

TEST(TestNumbers, WholeNumbersRefuseFractionsOverflowAndHugeValues) {
    EXPECT_EQ(std::get<int64_t>(ParseWhole(" 250 ")), 250);
    EXPECT_EQ(std::get<int64_t>(ParseWhole("-7")), -7);
    // The 20-digit number overflows int64_t; 1000000000001 fits it but is one above 1e12.
    for (const char* text : {"2.5", "99999999999999999999", "1000000000001", "x", ""}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(std::holds_alternative<std::string>(ParseWhole(text)));
    }
}

}  // namespace
