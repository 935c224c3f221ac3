#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "OptionTest.h"

namespace option_test {
namespace {

using Master::SDataManager;
using BadRecord = OptionTest;

// A record that cannot be read gives its owner defaults, is reported once by key, and stays stored
// as it was until the owner's next write replaces it.
TEST_F(BadRecord, OwnerGetsDefaultsAndTheTextStaysUntilTheNextWrite) {
    const std::string cases[] = {
        "not Base64!",
        "QUJD=",                                  // wrong length
        Master::Base64::Encode("not json"),
        Master::Base64::Encode(R"({"gold":"many"})"),  // a member of the wrong kind
        Master::Base64::Encode("[1,2]"),
        Master::Base64::Encode("{\"name\":\"\xff\xfe\"}"),  // not UTF-8
        Master::Base64::Encode(R"({"gold":3.3e89})"),           // beyond the member's range
        Master::Base64::Encode(R"({"list":[1,2.5]})"),          // a fraction read into an int
    };
    for (const std::string& stored : cases) {
        app.Restart();
        errors.clear();
        Boot();
        app.prefs().SetString(kCounterKey, stored);
        auto& counter = Counter();
        EXPECT_EQ(counter.data.gold, 5) << stored;
        EXPECT_FALSE(counter.isDirty) << stored;
        ASSERT_EQ(errors.size(), 1u) << stored;
        EXPECT_NE(errors[0].find(kCounterKey), std::string::npos) << errors[0];

        SDataManager::instance().LoadAllData();
        Seconds(12);
        EXPECT_EQ(errors.size(), 1u) << stored;
        EXPECT_EQ(app.prefs().GetString(kCounterKey), stored);

        counter.data.gold = 6;
        counter.SetDirty(true);
        Frame(0.25);
        EXPECT_EQ(Stored(kCounterKey), R"({"gold":6,"list":[],"name":"start"})") << stored;
    }
}

}  // namespace
}  // namespace option_test
