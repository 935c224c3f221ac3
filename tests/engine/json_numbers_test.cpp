// Numbers from outside against the members a record reads them into.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/JsonNumbers.h"

namespace {

// A record inside a record, so that a problem's path has to lead through a map entry down to a
// member. The macro lets absent keys keep their defaults, so a case names only the members it is
// about.
struct Inner {
    int count = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Inner, count)
};

// With no mapping to names, the JSON library reads an enum as its underlying integer, here int.
// That is why a bad kind is reported with the range of an int, and why 3 passes although no
// enumerator has that value.
enum class Kind { A, B };

struct Record {
    int small = 0;
    int64_t wide = 0;
    float single = 0;
    double precise = 0;
    bool flag = false;
    Kind kind = Kind::A;
    std::vector<int> list;
    std::map<std::string, Inner> table;
    std::map<Kind, int64_t> byKind;   // stored as [[kind, value], ...]
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Record, small, wide, single, precise, flag, kind, list, table, byKind)
};

TEST(JsonNumbers, EveryNumberIsCheckedAgainstTheMemberItIsReadInto) {
    struct Case {
        const char* json;
        std::string problems;   // as Describe writes them; empty: the record reads as it stands
    };
    // The first row sits on the limits and the second shows that 3.0 counts as whole and that an
    // unknown key is not checked. Next come values one past an int's limits, so an off-by-one
    // would show. Paths are JSON pointers, in which a slash inside a key is written ~1: "a/b"
    // becomes a~1b.
    const Case cases[] = {
        {R"({"small": 2147483647, "wide": -9223372036854775808, "single": 3.4e38, "precise": 1e308})", ""},
        {R"({"small": 3.0, "wide": 4.0, "list": [1.0], "kind": 1, "unknown": 1e300})", ""},
        {R"({"small": 3.3e89})", "/small: 3.3e+89 is outside -2147483648 to 2147483647"},
        {R"({"small": 2147483648})", "/small: 2147483648 is outside -2147483648 to 2147483647"},
        {R"({"small": -2147483649})", "/small: -2147483649 is outside -2147483648 to 2147483647"},
        {R"({"small": 2.5})", "/small: 2.5 is not a whole number"},
        {R"({"wide": 9223372036854775808})",
         "/wide: 9223372036854775808 is outside -9223372036854775808 to 9223372036854775807"},
        {R"({"wide": 9.3e18})", "/wide: 9.3e+18 is outside -9223372036854775808 to 9223372036854775807"},
        {R"({"single": -1e39, "precise": -1e39})", "/single: -1e+39 is outside the range of a float"},
        {R"({"kind": 1e10})", "/kind: 10000000000.0 is outside -2147483648 to 2147483647"},
        {R"({"list": [1, 1e10, 2]})", "/list/1: 10000000000.0 is outside -2147483648 to 2147483647"},
        {R"({"table": {"a/b": {"count": 1e10}}})", "/table/a~1b/count: 10000000000.0 is outside -2147483648 to 2147483647"},
        // Every entry of a table keyed by number, keys and values, in whatever order they are stored.
        {R"({"byKind": [[0, 5], [1, 1e300]]})", "/byKind/1/1: 1e+300 is outside -9223372036854775808 to 9223372036854775807"},
        {R"({"byKind": [[1, 5], [0, 2.5], [3, 1]]})", "/byKind/1/1: 2.5 is not a whole number"},
        {R"({"byKind": [[0, 1], [1, 2], [1e10, 3]]})", "/byKind/2/0: 10000000000.0 is outside -2147483648 to 2147483647"},
        // Refused by the reader as a whole, before it would take 1e10 into an int.
        {R"({"small": 1e10, "flag": 1})", "/: [json.exception.type_error.302] type must be boolean, but is number"},
    };
    for (const Case& c : cases) {
        const auto document = nlohmann::json::parse(c.json);
        // The expected text is the whole description, so a second problem reported by mistake
        // would fail the case too.
        EXPECT_EQ(engine::Describe(engine::NumberProblems<Record>(document)), c.problems) << c.json;
    }
}

TEST(JsonNumbers, WholeNumbersAndFloatsAtTheEdgesOfTheirRanges) {
    struct Case { const char* json; bool fitsInt; bool fitsInt64; bool fitsFloat; };
    // 9223372036854775807 is parsed as an integer and fits, but written as 9.223372036854775807e18
    // it becomes a double, and the nearest one is 2^63, one too many. The negative limit is
    // exactly -2^63 and survives the same notation. 3.5e38 is just above the largest float, about
    // 3.4e38, and a number in quotes fits nothing.
    const Case cases[] = {
        {"-2147483648", true, true, true},   {"2147483648", false, true, true},
        {"2147483647.0", true, true, true},  {"9223372036854775807", false, true, true},
        {"9223372036854775808", false, false, true}, {"9.223372036854775807e18", false, false, true},
        {"-9.223372036854775808e18", false, true, true}, {"0.5", false, false, true},
        {"3.5e38", false, false, false},     {"\"3\"", false, false, false},
    };
    for (const Case& c : cases) {
        const auto value = nlohmann::json::parse(c.json);
        EXPECT_EQ(engine::FitsInteger<int>(value), c.fitsInt) << c.json;
        EXPECT_EQ(engine::FitsInteger<int64_t>(value), c.fitsInt64) << c.json;
        EXPECT_EQ(engine::FitsFloat(value), c.fitsFloat) << c.json;
    }
}

}  // namespace
