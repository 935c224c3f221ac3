/*
 * Checks that JSON text nested up to kMaxJsonDepth parses and dumps back unchanged, and that
 * deeper nesting or an oversized number throws, or comes back as a discarded value from the
 * variant that does not throw.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Json.h"

namespace {

// Nested(2, for instance) is "[[1]]".
std::string Nested(int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

TEST(ParseJson, AcceptsTheDepthLimitAndRefusesOneLevelMoreOrAHugeNumber) {
    const std::string atLimit = Nested(engine::kMaxJsonDepth);
    EXPECT_EQ(engine::ParseJson(atLimit).dump(), atLimit);
    EXPECT_EQ(engine::ParseJson<nlohmann::ordered_json>("{\"b\": {\"a\": 1}}").dump(), "{\"b\":{\"a\":1}}");
    // A number beyond a double is refused like any other bad text.
    for (const std::string& deep : {Nested(engine::kMaxJsonDepth + 1), std::string(100000, '['), std::string("[2e1222]")}) {
        EXPECT_THROW(engine::ParseJson(deep), nlohmann::json::parse_error);
        EXPECT_THROW(engine::ParseJson<nlohmann::ordered_json>(deep), nlohmann::ordered_json::parse_error);
        EXPECT_TRUE(engine::ParseJsonOrDiscarded(deep).is_discarded());
    }
}

}  // namespace
