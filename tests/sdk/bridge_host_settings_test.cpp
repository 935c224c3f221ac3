/*
 * Checks how the desktop host's settings, mostly read from a JSON file, change what the bridge
 * answers, which pages open and where tracked events are written. The usual path is Write,
 * LoadHostSettings, InstallHostSettings, Sdk::OnGameInit and then the Sdk calls under test.
 * Loading only parses and validates, so the tests of single members and of bad files stop there.
 * Installed settings belong to the process and not to the fixture object.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "SdkTest.h"
#include "sdk/bridge/HostSettings.h"
#include "sdk/bridge/Sdk.h"
#include "sdk/track/SdkTrack.h"

namespace {

using Quarn::Sdk;
namespace fs = std::filesystem;

class HostSettingsFile : public sdk_test::SdkTest {
protected:
    // Replaces a file of the same name. The stream is a temporary that closes at the end of its
    // statement, so the text can be read back once the path is returned. Parent folders are not
    // created.
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path file = dir.path() / name;
        std::ofstream(file) << text;
        return file;
    }
    // A missing file gives an empty vector, the same as an empty file; a final newline adds no
    // extra entry.
    std::vector<std::string> Lines(const fs::path& file) {
        std::ifstream in(file);
        std::vector<std::string> result;
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }

    testing_support::TempDir dir{"host-settings"};
};

TEST_F(HostSettingsFile, ChangesWhatTheDesktopHostAnswers) {
    const fs::path file = Write("host.json", R"({
        "ab_content": {"eid": {"game_gold_switch": 2}, "rate": "{broken", "audit_mode": ""},
        "test_config": {"log": false, "testmode": false, "adtest": false},
        "sys_language_code": "pt", "sys_country_code": "BR", "net_country_code": "IN",
        "ntp_offset_ms": -90000,
        "internet": "none"
    })");
    Quarn::InstallHostSettings(Quarn::LoadHostSettings(file));
    Sdk::OnGameInit();
    // An object is handed out as compact JSON text, while a string passes through unchanged, even
    // when it is broken JSON or empty. A name the file leaves out gets the default test content.
    EXPECT_EQ(Sdk::GetAbContent("eid"), R"({"game_gold_switch":2})");
    EXPECT_EQ(Sdk::GetAbContent("rate"), "{broken");
    EXPECT_EQ(Sdk::GetAbContent("audit_mode"), "");
    EXPECT_EQ(Sdk::GetAbContent("ab_ad_interval"), Quarn::DefaultProxy::TestAbJson());
    // The members come back in alphabetical order, not in the file's, because nlohmann::json sorts
    // object keys.
    EXPECT_EQ(Sdk::GetTestConfig(), R"({"adtest":false,"log":false,"testmode":false})");
    EXPECT_FALSE(Sdk::NeedLog());
    EXPECT_EQ(Sdk::GetSysLanguageCode(), "pt");
    EXPECT_EQ(Sdk::GetSysCountryCode(), "BR");
    EXPECT_EQ(Sdk::GetNetCountryCode(), "IN");
    // The offset is added to the app's wall clock, so -90000 puts the network time 90 seconds
    // behind it. Exact equality needs that clock to stand still between the two reads.
    EXPECT_EQ(Sdk::GetCurrentNtpTime(), app.app().WallMillis() - 90000);
    EXPECT_FALSE(Sdk::IsNetworkOk());
    EXPECT_EQ(engine::Device::internetReachability(), engine::NetworkReachability::NotReachable);

    // Back to the defaults without a file.
    Quarn::InstallHostSettings({});
    // There is no second OnGameInit: installing settings takes effect on a bridge that is already
    // running.
    EXPECT_EQ(Sdk::GetSysCountryCode(), "US");
    EXPECT_TRUE(Sdk::IsNetworkOk());
    EXPECT_EQ(engine::Device::internetReachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

// A page asked for without an address of its own opens the settings' address for its jump key; an
// address the game gives is opened as given, and one the browser must not see is refused.
TEST_F(HostSettingsFile, LinksAreThePagesTheJumpsOpen) {
    // The raw string needs its own delimiter because the text contains a parenthesis followed by a
    // quote, which would end a plain one.
    Quarn::InstallHostSettings(Quarn::LoadHostSettings(Write("host.json", R"json({"links": {
        "PrivacyCenter": "https://mergeup.example/privacy", "Email": "mailto:support@mergeup.example",
        "FbPage": "javascript:alert(1)"}})json")));
    Sdk::OnGameInit();
    Sdk::Jump2PrivacyCenter("");
    Sdk::Jump2Email("");
    Sdk::Jump2TermsUse("");
    Sdk::Jump2TermsUse("https://mergeup.example/terms");
    Sdk::Jump2GpMark();
    Sdk::Jump2FbPage();
    // Six jumps open three pages: TermsUse with no address and GpMark have no link in the
    // settings, and FbPage has one that is refused.
    EXPECT_EQ(app.app().openedUrls(), (std::vector<std::string>{"https://mergeup.example/privacy",
                                                                "mailto:support@mergeup.example",
                                                                "https://mergeup.example/terms"}));
}

// The file's documentation says what the game reads of the test configuration: the log switch,
// which test mode follows; `testmode` itself changes nothing.
TEST_F(HostSettingsFile, TestModeFollowsTheLogSwitchAsDocumented) {
    for (const char* config : {R"({"log":true,"testmode":false})", R"({"log":false,"testmode":true})"}) {
        Quarn::HostSettings settings;
        settings.testConfig = config;
        Quarn::InstallHostSettings(std::move(settings));
        app.Restart();
        Sdk::OnGameInit();
        // The two configurations set the switches to opposite values, so an answer taken from
        // `testmode` would fail both rounds.
        EXPECT_EQ(Sdk::NeedLog(), std::string(config).starts_with(R"({"log":true)")) << config;
    }
    std::ifstream docs(fs::path(MERGEUP_SOURCE_DIR) / "docs/host-settings.md");
    std::string row;
    for (std::string line; std::getline(docs, line);)
        if (line.starts_with("| `test_config` |")) row = line;
    // If the table row is gone, the string stays empty and this check fails, so the documentation
    // cannot drop the row unnoticed.
    EXPECT_NE(row.find("test mode follows `log`"), std::string::npos) << row;
    EXPECT_EQ(row.find("`testmode` test mode"), std::string::npos) << row;
}

TEST_F(HostSettingsFile, InternetNamesTheDevicesReachability) {
    const struct {
        const char* text;
        engine::NetworkReachability internet;
    } cases[] = {{R"({"internet":"carrier"})", engine::NetworkReachability::ReachableViaCarrierDataNetwork},
                 {R"({"internet":"lan"})", engine::NetworkReachability::ReachableViaLocalAreaNetwork},
                 {"{}", engine::NetworkReachability::ReachableViaLocalAreaNetwork}};
    for (const auto& c : cases) EXPECT_EQ(Quarn::LoadHostSettings(Write("h.json", c.text)).internet, c.internet) << c.text;
}

TEST_F(HostSettingsFile, ABadFileIsRefusedWithOneLineNamingItAndTheProblem) {
    const struct {
        const char* text;  // nullptr: no file at all
        std::string problem;
    } cases[] = {
        {nullptr, "cannot be read"},
        {"{\n  \"internet\": none\n}", "parse error at line 2, column 16"},
        {"", "parse error at line 1, column 1"},
        {"[1]", "the top level must be an object"},
        {R"({"ab_contents": {}})", "unknown member \"ab_contents\""},
        {R"({"ab_content": []})", "\"ab_content\" must be an object of A/B names"},
        {R"({"ab_content": {"eid": 1}})", "\"ab_content.eid\" must be a string"},
        {R"({"ntp_offset_ms": "60000"})", "\"ntp_offset_ms\" must be a whole number of milliseconds"},
        {R"({"ntp_offset_ms": 1.5})", "\"ntp_offset_ms\" must be a whole number of milliseconds"},
        {R"({"ntp_offset_ms": 9223372036854775807})", "\"ntp_offset_ms\" must be a whole number of milliseconds within a century"},
        {R"({"ntp_offset_ms": 18446744073709551615})", "\"ntp_offset_ms\" must be a whole number of milliseconds within a century"},
        {R"({"ntp_offset_ms": -9223372036854775807})", "\"ntp_offset_ms\" must be a whole number of milliseconds within a century"},
        {R"({"internet": "wifi"})", "\"internet\" must be \"none\", \"carrier\" or \"lan\""},
        {R"({"sys_country_code": 7})", "\"sys_country_code\" must be a string"},
        {R"({"links": ["https://mergeup.example"]})", "\"links\" must be an object of jump keys"},
        {R"({"links": {"Email": 5}})", "\"links.Email\" must be a string"},
    };
    // The parse error's column is where reading fails: in the second line the n of none is column
    // 15, still a possible null, and the o at 16 is not. The offset 18446744073709551615 fits only
    // an unsigned 64-bit integer and would turn into a plausible -1 if converted before the range
    // check.
    for (const auto& c : cases) {
        const fs::path file = c.text ? Write("bad.json", c.text) : dir.path() / "missing.json";
        try {
            Quarn::LoadHostSettings(file);
            ADD_FAILURE() << "accepted: " << (c.text ? c.text : "no file");
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            // Searching backwards from position 0 makes this a prefix test, so the parser's
            // details may follow the expected problem.
            EXPECT_EQ(message.rfind("host settings " + file.string() + ": " + c.problem, 0), 0u) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
        // Removing a file that was never written is no error, which covers the case without one.
        fs::remove(file);
    }
}

TEST_F(HostSettingsFile, EveryTrackedEventIsALineOfTheEventsFile) {
    fs::create_directories(dir.path() / "run");
    // The relative events path is resolved against the settings file's folder, so the lines land
    // in run.
    Quarn::InstallHostSettings(Quarn::LoadHostSettings(Write("run/host.json", R"({"events_file": "events.jsonl"})")));
    Sdk::OnGameInit();
    Quarn::SdkTrack::Track512Commit("s_index");
    Quarn::SdkTrack::Track512Commit("c_emission", 10, 1);
    // Positional values become eb_key1 and eb_key2, an absent one is left out, and the extra pairs
    // keep the order given, z before a.
    Quarn::SdkTrack::Track512("redeem", std::string("a,b"), std::nullopt, {{"z", "1"}, {"a", "2"}}).Commit();
    EXPECT_EQ(Lines(dir.path() / "run" / "events.jsonl"),
              (std::vector<std::string>{
                  R"({"src":512,"name":"s_index","pairs":{}})",
                  R"({"src":512,"name":"c_emission","pairs":{"eb_key1":"10","eb_key2":"1"}})",
                  R"({"src":512,"name":"redeem","pairs":{"eb_key1":"a,b","z":"1","a":"2"}})",
              }));
}

TEST_F(HostSettingsFile, WithoutAnEventsFileNothingIsWritten) {
    // Nothing is installed here, so the test relies on the default settings being in force when it
    // begins.
    Sdk::OnGameInit();
    Quarn::SdkTrack::Track512Commit("s_index");
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
