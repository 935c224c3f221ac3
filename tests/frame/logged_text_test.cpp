#include <gtest/gtest.h>

#include <string>

#include "frame/net_sys/LoggedText.h"

namespace {

using KXBASE::net::kLoggedBytes;
using KXBASE::net::Logged;

TEST(LoggedText, ABodyIsCutToAPrefixOnACharacterBoundary) {
    const std::string prefix(kLoggedBytes - 1, 'a');
    struct Case {
        std::string text, logged;
    } cases[] = {
        {"", ""},
        {std::string(kLoggedBytes, 'a'), std::string(kLoggedBytes, 'a')},
        {std::string(kLoggedBytes + 1, 'a'), std::string(kLoggedBytes, 'a') + "… (1 more bytes)"},
        // "好" is three bytes and would be cut after its first.
        {prefix + "好好", prefix + "… (6 more bytes)"},
        {prefix + "a好", prefix + "a… (3 more bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Logged(c.text, ""), c.logged) << c.text;
}

// The token goes before the cut, so no part of it survives at the edge either.
TEST(LoggedText, TheSecretIsHiddenWhereverItStands) {
    const std::string secret(kLoggedBytes, 's');
    struct Case {
        std::string text, secret, logged;
    } cases[] = {
        {"Bearer tok tok", "tok", "Bearer *** ***"},
        {"tokentok", "tok", "***en***"},
        {"**", "*", "******"},
        {"no secret", "", "no secret"},
        {std::string(kLoggedBytes - 2, 'a') + secret, secret,
         std::string(kLoggedBytes - 2, 'a') + "**… (1 more bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Logged(c.text, c.secret), c.logged) << c.text;
}

}  // namespace
