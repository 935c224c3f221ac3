/*
 * Checks how the JSON content of the A/B names becomes the switch record. The names are read in
 * turn and the members they carry are written over the record's current values, so defaults remain
 * where nothing usable was sent and later names win. Unusable content loses one name and an
 * unusable value loses one member; the tests look for the log lines both leave. A second reader,
 * SdkAb::GetFunAb, is held against the record on the same values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AbTest.h"

namespace {

using ab_test::AbTest;
using ab_test::Versions;
using Quarn::CoreDataPresenter;
using Quarn::GameAbData;
using Quarn::HostSettings;

// Only the given A/B names answer; the others have no content.
HostSettings Only(std::map<std::string, std::string> content) {
    HostSettings settings;
    // A name with no entry would be answered with TestJson, so the listed names are blanked first
    // and the wanted texts laid over them. The map is taken by value, which lets its strings be
    // moved out.
    for (const char* name : GameAbData::AbArray) settings.abContent[name] = "";
    for (auto& [name, text] : content) settings.abContent[name] = std::move(text);
    return settings;
}

TEST_F(AbTest, WithoutANativeSdkTheHostAnswersTheRecordsTestContent) {
    ShipBuiltIn(Versions{5, 2, 0});
    StartAndEnter();
    // No settings were passed to this start, so this is the default answer that Only has to blank
    // out.
    EXPECT_EQ(Quarn::Sdk::GetAbContent("eid"), GameAbData::TestJson);
    const GameAbData& record = CoreDataPresenter::GameAbData();
    EXPECT_EQ(record.game_gold_switch, 1);
    EXPECT_TRUE(record.openRate());
    EXPECT_TRUE(record.showAddRedeem());
    EXPECT_TRUE(record.openMoney());
    EXPECT_FALSE(record.openAuditMode());
    EXPECT_EQ(record.RedeemTargetCount(), 17);
}

// The native host failed to start: every switch comes from its all-zero content, the money
// features are off and nothing forces the built-in configuration.
TEST_F(AbTest, OnTheEmptyHostEverySwitchIsOff) {
    ShipBuiltIn(Versions{5, 2, 0});
    emptyPackage = true;
    StartAndEnter();
    ASSERT_TRUE(Quarn::Sdk::IsEmptyPackage());
    const GameAbData& record = CoreDataPresenter::GameAbData();
    EXPECT_EQ(record.game_gold_switch, 0);
    // A 0 is an answer and means off, whereas missing audit content would count as on; the zeros
    // are what keep audit mode off here.
    EXPECT_EQ(record.audit_mode_switch, 0);
    EXPECT_FALSE(record.openRate());
    EXPECT_FALSE(record.openMoney());
    EXPECT_FALSE(record.openReal());
    EXPECT_FALSE(Quarn::SdkAb::IsAuditMode());
    EXPECT_EQ(InForce(), std::pair(5, 2));
}

TEST_F(AbTest, MalformedAbContentIsLoggedAndTheOtherNamesStillApply) {
    Master::Util::SetIsLog(true);
    ShipBuiltIn(Versions{5, 2, 0});
    // The text {broken does not parse and gives an error line. [1,2] parses but is no object, so
    // it gives only the debug line that null and {broken also get. The fun_rate_switch content is
    // still applied, giving 1 and 25.
    StartAndEnter(Only({{"eid", "{broken"},
                        {"ab_ad_interval", "null"},
                        {"fun_rate_switch", R"({"fun_rate_switch":1,"targt_blocks":25})"},
                        {"audit_mode", "[1,2]"}}));
    const GameAbData& record = CoreDataPresenter::GameAbData();
    EXPECT_EQ(record.fun_rate_switch, 1);
    EXPECT_EQ(record.targt_blocks, 25);
    // The default of a new record, left in place because the eid content was lost.
    EXPECT_EQ(record.game_gold_switch, 2);
    EXPECT_TRUE(Logged(Level::Error, "SdkAb->GetAbContent Failed AB ServerName:eid"));
    EXPECT_FALSE(Logged(Level::Error, "SdkAb->GetAbContent Failed AB ServerName:audit_mode"));
    for (const char* name : {"eid", "ab_ad_interval", "audit_mode"})
        EXPECT_TRUE(Logged(Level::Debug, std::string("SdkAb->GetAbContent Failed jsonObj is null AB ServerName:") + name));
}

// A member that cannot be converted to its field's type is logged and skipped; the next members
// are still read.
TEST_F(AbTest, AMemberOfTheWrongTypeIsSkipped) {
    struct Member {
        const char* key;
        nlohmann::json value;
        const char* failure;  // the value and type the error names; nullptr: converted
    };
    // Conversion goes by value rather than JSON type: "1", " 2" and 40.0 are whole numbers and
    // pass, 3.5 and false do not. 4294967296 is 2^32, too wide for a 32-bit int, and is refused
    // rather than wrapped to 0. The number 7 becomes text for stuck_version, and not_a_field
    // matches no field and is ignored without an error. In braces, {{"a", 1}} builds an object but
    // {1, 2} an array.
    const std::vector<Member> members = {
        {"game_gold_switch", "abc", "abc, Value Type:String"},
        {"fun_rate_switch", "1", nullptr},
        {"lucky_gift_switch", 3.5, "3.5, Value Type:Float"},
        {"big_abc_switch", false, "False, Value Type:Boolean"},
        {"ballVideoCount", 40.0, nullptr},
        {"ballBuyCount", " 2", nullptr},
        {"video_ratio", {{"a", 1}}, R"({"a":1}, Value Type:Object)"},
        {"frozen_time", nullptr, ", Value Type:Null"},
        {"targt_blocks", 4294967296, "4294967296, Value Type:Integer"},
        {"stuck_version", 7, nullptr},
        {"light_time", {1, 2}, "[1,2], Value Type:Array"},
        {"show_add_redeem", 1, nullptr},
        {"not_a_field", "x", nullptr},
    };
    // The ordered type dumps the members in table order, where plain json would sort them by key.
    // The failing game_gold_switch thus stands ahead of members that must still be read.
    nlohmann::ordered_json content = nlohmann::ordered_json::object();
    for (const Member& m : members) content[m.key] = m.value;
    ShipBuiltIn(Versions{5, 2, 0});
    StartAndEnter(Only({{"eid", content.dump()}}));

    const GameAbData& record = CoreDataPresenter::GameAbData();
    // An untouched record supplies the expected value of each skipped member, so the checks need
    // not repeat the defaults.
    const GameAbData fresh;
    EXPECT_EQ(record.game_gold_switch, fresh.game_gold_switch);
    EXPECT_EQ(record.fun_rate_switch, 1);
    EXPECT_EQ(record.lucky_gift_switch, fresh.lucky_gift_switch) << "a fraction is no whole number";
    EXPECT_EQ(record.big_abc_switch, fresh.big_abc_switch) << "nor is a boolean";
    EXPECT_EQ(record.ballVideoCount, 40);
    EXPECT_EQ(record.ballBuyCount, 2);
    EXPECT_EQ(record.video_ratio, fresh.video_ratio);
    EXPECT_EQ(record.frozen_time, fresh.frozen_time);
    EXPECT_EQ(record.targt_blocks, fresh.targt_blocks);
    EXPECT_EQ(record.stuck_version, "7");
    EXPECT_EQ(record.light_time, fresh.light_time);
    EXPECT_EQ(record.show_add_redeem, 1);
    for (const Member& m : members) {
        const std::string line = std::string("SdkAb->Failed Set AB ServerName:eid, AB Key:") + m.key + ", Value:" +
                                 (m.failure ? m.failure : "");
        EXPECT_EQ(Logged(Level::Error, line), m.failure != nullptr) << line;
    }
}

// The switch record and the bridge's own reader (the money switch, advert thresholds) take whole
// numbers by the same rule, so a switch never reads as on in one place and off in the other.
TEST_F(AbTest, BothReadersTakeWholeNumbersByOneRule) {
    struct Case {
        nlohmann::json value;
        std::optional<int> read;
    };
    // An empty optional marks a refused value, for which the record keeps its default and GetFunAb
    // returns the 60 passed to it. 2e1 reads as 20 and "+1" as 1.
    const Case cases[] = {
        {1, 1},          {1.0, 1},        {"1", 1},          {" 1 ", 1},        {"+1", 1}, {"1.0", 1},
        {-3, -3},        {2e1, 20},       {1.5, std::nullopt}, {"1.5", std::nullopt}, {true, std::nullopt},
        {"on", std::nullopt}, {4294967296, std::nullopt}, {nlohmann::json::array({1}), std::nullopt},
    };
    ShipBuiltIn(Versions{5, 2, 0});
    for (const Case& c : cases) {
        // One content serves both readers: game_gold_switch feeds the money switch, frozen_time
        // feeds the record and the direct GetFunAb call.
        const nlohmann::json content = {{"game_gold_switch", c.value}, {"frozen_time", c.value}};
        lines.clear();
        StartAndEnter(Only({{"eid", content.dump()}, {"ab_ad_interval", content.dump()}}));
        const GameAbData& record = CoreDataPresenter::GameAbData();
        EXPECT_EQ(record.frozen_time, c.read.value_or(GameAbData().frozen_time)) << c.value;
        EXPECT_EQ(Quarn::SdkAb::GetFunAb<int>("ab_ad_interval", "frozen_time", 60), c.read.value_or(60)) << c.value;
        // Comparing the optional with 1 makes a refused value count as off, just like -3 or 20.
        EXPECT_EQ(record.openMoney(), c.read == 1) << c.value;
        // Must follow the GetFunAb call above, so that a failure in it is among the lines. The
        // prefix names frozen_time because game_gold_switch carries the same value and could fail
        // under its own key.
        const bool logged = std::any_of(lines.begin(), lines.end(), [](const auto& line) {
            return line.first == Level::Error &&
                   line.second.starts_with("SdkMgr:--GetAb-GetJsonValue failed:childKey:frozen_time--value:");
        });
        EXPECT_EQ(logged, !c.read.has_value()) << c.value;
    }
}

TEST_F(AbTest, LaterAbNamesOverwriteEarlierOnes) {
    ShipBuiltIn(Versions{5, 2, 0});
    // Overwriting goes member by member: targt_blocks runs through 20, 22 and 25, while
    // frozen_time stays 5 because eid alone names it. The empty object changes nothing.
    StartAndEnter(Only({{"eid", R"({"targt_blocks":20,"frozen_time":5})"},
                        {"ab_ad_interval", R"({"targt_blocks":22})"},
                        {"fun_rate_switch", R"({"targt_blocks":25})"},
                        {"audit_mode", "{}"}}));
    EXPECT_EQ(CoreDataPresenter::GameAbData().targt_blocks, 25);
    EXPECT_EQ(CoreDataPresenter::GameAbData().frozen_time, 5);
}

TEST(GameAbDataRecord, ANewRecordListsItsFieldsForTheLog) {
    // The text is compared whole, so a new field, another order or a changed default shows up
    // here. The tests above fall back to these defaults, such as 2 for game_gold_switch and 60 for
    // frozen_time.
    EXPECT_EQ(GameAbData().ToString(),
              "{game_gold_switch=2,fun_rate_switch=2,audit_mode_switch=2,lucky_gift_switch=2,big_abc_switch=1,"
              "frozen_time=60,light_time=10,ballVideoCount=50,ballBuyCount=0,video_ratio=100,stuck_version=,"
              "show_add_redeem=2,targt_blocks=17");
}

}  // namespace
