/*
 * Checks that Base64 text decodes back to the exact bytes encoded, for each padding length, and
 * that malformed text yields no value rather than a partial one.
 */
#include <gtest/gtest.h>

#include <string>

#include "presenter/util/Base64.h"

namespace {

namespace Base64 = Master::Base64;

TEST(Base64, RoundTripsEveryPaddingLength) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"{\"a\":1}", "eyJhIjoxfQ=="},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        EXPECT_EQ(Base64::Decode(encoded), std::string(plain));
    }
    using namespace std::string_literals;
    // The s suffix keeps the zero byte; built from a plain literal, the string would end at \xff.
    const std::string utf8 = "金币\xff\x00\x01"s;
    EXPECT_EQ(Base64::Decode(Base64::Encode(utf8)), utf8);
}

TEST(Base64, RejectsTextThatIsNotBase64) {
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zg==Zg==", "=Zg=", "Zm=v", "not base64"})
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
}

}  // namespace
