/*
 * Puts the project's JSON parsing through its own refusals: too much nesting, a number beyond a
 * double, and a key repeated within one object. Most texts go through the sorted and the
 * insertion-ordered document types, which throw, and through ParseJsonOrDiscarded, which reports
 * the same refusal by a discarded value.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Json.h"

namespace {

// Nested(2) is [[1]]: the depth counts the arrays, not the number inside.
std::string Nested(int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

TEST(ParseJson, AcceptsTheDepthLimitAndRefusesOneLevelMoreOrAHugeNumber) {
    const std::string atLimit = Nested(engine::kMaxJsonDepth);
    // dump() writes no spaces, so an accepted text comes back exactly as it was built.
    EXPECT_EQ(engine::ParseJson(atLimit).dump(), atLimit);
    EXPECT_EQ(engine::ParseJson<nlohmann::ordered_json>("{\"b\": {\"a\": 1}}").dump(), "{\"b\":{\"a\":1}}");
    // A number beyond a double is refused like any other bad text.
    for (const std::string& deep : {Nested(engine::kMaxJsonDepth + 1), std::string(100000, '['), std::string("[2e1222]")}) {
        EXPECT_THROW(engine::ParseJson(deep), nlohmann::json::parse_error);
        EXPECT_THROW(engine::ParseJson<nlohmann::ordered_json>(deep), nlohmann::ordered_json::parse_error);
        EXPECT_TRUE(engine::ParseJsonOrDiscarded(deep).is_discarded());
    }
}


// One object may not give a key twice, whatever the depth; the refusal names the key's path. The same
// key in different objects is no duplicate.
TEST(ParseJson, RefusesAKeyGivenTwiceInOneObjectNamingItsPath) {
    // Only the repeated key's own path is expected. In the third text the x inside y belongs to
    // another object, so the answer is /3/x. In the fourth, ~ is written ~0 and / is written ~1,
    // which turns a~/b into a~0~1b.
    const struct {
        const char* text;
        const char* path;
    } refused[] = {
        {R"({"a": 1, "a": 1})", "/a"},
        {R"({"a": {"b": 1, "c": [], "b": 2}})", "/a/b"},
        {R"([0, {"x": 1}, [[]], {"y": [{"x": 1}], "x": 1, "x": 2}])", "/3/x"},
        {R"({"list": [[1, 2], {"a~/b": 1, "a~/b": {}}]})", "/list/1/a~0~1b"},
        {R"({"z": 1, "a": [{"k": 1}, {"k": [], "k": 2}], "b": 0})", "/a/1/k"},
    };
    // Returns a marker when nothing is thrown, so a wrongly accepted text fails with a readable
    // difference. Both document types throw the same exception class, so one handler serves them.
    const auto refusal = [](auto parse) -> std::string {
        try {
            parse();
        } catch (const nlohmann::json::parse_error& error) {
            return error.what();
        }
        return "accepted";
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        const std::string expected = std::string("[json.exception.parse_error.101] parse error: duplicate key ") + c.path;
        EXPECT_EQ(refusal([&] { engine::ParseJson(c.text); }), expected);
        EXPECT_EQ(refusal([&] { engine::ParseJson<nlohmann::ordered_json>(c.text); }), expected);
        EXPECT_TRUE(engine::ParseJsonOrDiscarded(c.text).is_discarded());
    }
    for (const char* text : {R"({"a": {"a": 1}, "b": [{"a": 1}, {"a": 2}], "c": {"b": 1}})", R"([{"x": 1}, {"x": 1}])"}) {
        SCOPED_TRACE(text);
        // The library's own parser, which has no objection to these texts, supplies the expected
        // value.
        EXPECT_EQ(engine::ParseJson(text), nlohmann::json::parse(text));
    }
}

}  // namespace
