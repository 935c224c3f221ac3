// The panel's number inputs refuse what the ledger cannot book.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "debug_panel/TestNumbers.h"

namespace {

using RUVU::test_panel::ParseAmount;
using RUVU::test_panel::ParseWhole;

// Each text is checked for the alternative that ParseAmount returns: a double when accepted, a
// non-empty reason string when refused.
TEST(TestNumbers, AmountsParseAndTheRestIsRefusedWithAReason) {
    struct Case {
        std::string text;
        bool accepted;
        double value;
    };
    // The list brackets the size limit: 1e12 still passes while 1e13 and -2e12 are refused.
    // "1e400" is beyond the range of a double altogether.
    const Case cases[] = {
        {"12", true, 12},        {" -0.5 ", true, -0.5}, {"+3", true, 3},        {"1e3", true, 1000},
        {"1000000000000", true, 1e12},
        {"", false, 0},          {"abc", false, 0},      {"12abc", false, 0},    {"1,5", false, 0},
        {"nan", false, 0},       {"inf", false, 0},      {"-inf", false, 0},     {"1e400", false, 0},
        {"1e13", false, 0},      {"-2e12", false, 0},    {"+-1", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseAmount(c.text);
        // ASSERT leaves the test on a mismatch, so the std::get calls below only run on the
        // alternative they name.
        ASSERT_EQ(std::holds_alternative<double>(parsed), c.accepted);
        if (c.accepted) EXPECT_EQ(std::get<double>(parsed), c.value);
        else EXPECT_FALSE(std::get<std::string>(parsed).empty());
    }
}

TEST(TestNumbers, WholeNumbersRefuseFractionsOverflowAndHugeValues) {
    EXPECT_EQ(std::get<int64_t>(ParseWhole(" 250 ")), 250);
    EXPECT_EQ(std::get<int64_t>(ParseWhole("-7")), -7);
    // 1000000000001 fits in an int64_t and is refused for being one above 10^12, while the twenty
    // nines do not fit at all.
    for (const char* text : {"2.5", "99999999999999999999", "1000000000001", "x", ""}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(std::holds_alternative<std::string>(ParseWhole(text)));
    }
}

}  // namespace
