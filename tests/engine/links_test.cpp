// Opening an address in the system's browser: what is let through, what is refused, and what a
// headless run does instead of starting a browser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Links.h"
#include "engine/Log.h"
#include "support/TestApp.h"

namespace {

TEST(Links, OnlyWebPagesAndMailAreOpened) {
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {"https://mergeup.example/privacy", true},
        {"HTTPS://mergeup.example/terms?lang=en#top", true},
        {"http://mergeup.example/", true},
        {"mailto:support@mergeup.example?subject=Mergeup", true},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"data:text/html,<b>hi</b>", false},
        {"steam://run/1", false},
        {"", false},
        {"privacy.html", false},
        {"/privacy", false},
        {"//mergeup.example/privacy", false},
        {"https://", false},
        {"https:///privacy", false},
        {"mailto:", false},
        {"mailto:?subject=x", false},
        {"https://mergeup.example/a b", false},
        {"https://mergeup.example/\n--help", false},
        {" https://mergeup.example/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::IsOpenableUrl(c.url), c.opened) << engine::QuotedUrl(c.url);
}

// Headless, no browser starts: the address is recorded for the test to read. A refused one is
// neither recorded nor handed on, and says so on one line.
TEST(Links, AHeadlessRunRecordsTheAddressAndRefusesOthersOnOneLine) {
    std::vector<std::string> lines;
    engine::log::SetSink([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    testing_support::TestApp t;
    t.app().OpenUrl("https://mergeup.example/privacy");
    t.app().OpenUrl("file:///etc/passwd");
    t.app().OpenUrl("javascript:" + std::string(100000, 'x'));
    engine::log::SetSink({});
    EXPECT_EQ(t.app().openedUrls(), std::vector<std::string>{"https://mergeup.example/privacy"});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("not opening \"file:///etc/passwd\""), std::string::npos) << lines[0];
    EXPECT_LT(lines[1].size(), 250u) << "a long address is cut short";
}

}  // namespace
