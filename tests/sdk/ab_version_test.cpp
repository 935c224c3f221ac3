/*
 * Checks which numeric configuration wins among the built-in, the cached and the remote copy. At
 * start the cached copy may replace the built-in one (TakeStored); on entering the main scene the
 * remote copy may replace whichever is then in force, and is cached if it does (AcceptRemote).
 * Both rules weigh version, revision and minimum revision against the play version kept in the
 * preferences. Two tests call the rules on bare numbers; the others run whole starts that share
 * one preference store within a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AbTest.h"

namespace {

using ab_test::AbTest;
using ab_test::ConfigText;
using ab_test::RemoteCopy;
using ab_test::RemoteText;
using ab_test::Versions;
using Quarn::CoreDataPresenter;
using Quarn::SGameCoreAbManager;

// Bare numbers for the rule functions, in the order version, revision, minimum revision. A class
// with virtual methods is no aggregate, so {5, 2, 0} works in the tables only through the
// constructor.
struct Copy : Quarn::ISGameCoreVersion {
    Copy(int v, int sub, int min) : v(v), sub(sub), min(min) {}
    int GetVersion() const override { return v; }
    int GetSubVersion() const override { return sub; }
    int GetMinSubVersion() const override { return min; }
    int v, sub, min;
};

struct VersionCase {
    const char* what;
    Copy inForce;    // built-in at start, current on entering the main scene
    Copy candidate;  // the cached or the remote copy
    // The version the player is bound to; 0 until one has been fixed.
    int playVersion;
    bool taken;
};

TEST(GameCoreVersionRules, CachedCopyAtStart) {
    // For the built-in version, a cache needs a higher revision and a minimum no higher than the
    // built-in revision: {5, 3, 1} passes over {5, 2, 0} as 3 > 2 and 1 <= 2, while {5, 3, 3}
    // fails because its minimum 3 is above 2. Once the app ships another version, revisions are
    // not compared, so {5, 3, 9} beats {6, 0, 0} for a player on 5.
    const std::vector<VersionCase> cases = {
        {"first start with a cache", {5, 2, 0}, {5, 3, 1}, 0, true},
        {"same version, newer revision", {5, 2, 0}, {5, 3, 1}, 5, true},
        {"app update: the play version's copy whatever its revisions", {6, 0, 0}, {5, 3, 9}, 5, true},
        {"cache of another version than played", {5, 2, 0}, {4, 3, 0}, 5, false},
        {"cache too new for the built-in revision", {5, 2, 0}, {5, 3, 3}, 5, false},
        {"cache of the same revision", {5, 2, 0}, {5, 2, 0}, 0, false},
        {"cache older than the built-in copy", {5, 4, 0}, {5, 3, 0}, 5, false},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SGameCoreAbManager::TakeStored(c.inForce, c.candidate, c.playVersion), c.taken);
    }
}

TEST(GameCoreVersionRules, RemoteCopyOnEnteringTheMainScene) {
    // With play version 0 the remote copy's own version is adopted, so even 6 may replace 5. After
    // that the copy must be of the play version, with a higher revision and a minimum no higher
    // than the current revision: minimum 3 fails against 2 but passes against 3.
    const std::vector<VersionCase> cases = {
        {"first start: the remote version becomes the play version", {5, 2, 0}, {5, 3, 1}, 0, true},
        {"first start with a remote copy of another version", {5, 2, 0}, {6, 3, 1}, 0, true},
        {"a version the player did not start on", {5, 2, 0}, {6, 3, 1}, 5, false},
        {"minimum revision above the current one", {5, 2, 0}, {5, 4, 3}, 5, false},
        {"minimum revision equal to the current one", {5, 3, 1}, {5, 4, 3}, 5, true},
        {"the same revision again", {5, 3, 1}, {5, 3, 0}, 5, false},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SGameCoreAbManager::AcceptRemote(c.inForce, c.candidate, c.playVersion), c.taken);
    }
}

// A player's life across starts and an app update, as the preference store sees it.
TEST_F(AbTest, APlayerStaysOnTheVersionFirstPlayed) {
    ShipBuiltIn(Versions{5, 2, 0});
    // On this first start the remote copy is put in force and cached, and its version becomes the
    // play version that binds the later starts.
    StartAndEnter(RemoteCopy(RemoteText({5, 3, 1})));
    EXPECT_EQ(InForce(), std::pair(5, 3));
    EXPECT_EQ(playVersion(), 5);
    EXPECT_EQ(cached(), RemoteText({5, 3, 1}));
    EXPECT_EQ(CoreDataPresenter::GameCoreConfigOriginData(), ConfigText({5, 3, 1}));

    // Next start, offline: the cached copy is taken before the network answers.
    StartAndEnter();
    EXPECT_EQ(InForce(), std::pair(5, 3));
    EXPECT_EQ(CoreDataPresenter::GameCoreConfigOriginData(), ConfigText({5, 3, 1}));

    // The app ships version 6: the player keeps version 5 and is never offered version 6.
    ShipBuiltIn(Versions{6, 0, 0});
    StartAndEnter(RemoteCopy(RemoteText({6, 5, 0})));
    // The cached 5.3 beats the built-in 6.0 because it is of the play version, and the remote
    // version 6 is refused because it is not.
    EXPECT_EQ(InForce(), std::pair(5, 3));
    EXPECT_EQ(playVersion(), 5);
    EXPECT_EQ(cached(), RemoteText({5, 3, 1}));

    // A newer revision of version 5 is still taken: it is checked against the copy in force.
    StartAndEnter(RemoteCopy(RemoteText({5, 4, 3})));
    // The minimum 3 meets the cached revision 3; measured against the built-in revision 0 it would
    // fail.
    EXPECT_EQ(InForce(), std::pair(5, 4));
    EXPECT_EQ(cached(), RemoteText({5, 4, 3}));
}

TEST_F(AbTest, ARemoteCopyTooNewForTheBuiltInOneIsRejected) {
    ShipBuiltIn(Versions{5, 2, 0});
    // The minimum 3 is above the built-in revision 2, and that limit holds on a first start too.
    StartAndEnter(RemoteCopy(RemoteText({5, 3, 3})));
    EXPECT_EQ(InForce(), std::pair(5, 2));
    EXPECT_EQ(cached(), "");
    EXPECT_EQ(playVersion(), 5);  // fixed by the built-in copy
}

TEST_F(AbTest, BrokenRemoteCopiesAreLoggedAndLeaveTheCopyInForce) {
    ShipBuiltIn(Versions{5, 2, 0});
    // The texts fail at successive steps: not base64, base64 of broken JSON, then valid JSON that
    // is null or an array instead of an object.
    const std::vector<std::string> texts = {"not base64!", Master::Base64::Encode("{broken"),
                                            Master::Base64::Encode("null"), Master::Base64::Encode("[5]")};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        lines.clear();
        StartAndEnter(RemoteCopy(text));
        EXPECT_EQ(InForce(), std::pair(5, 2));
        EXPECT_EQ(cached(), "");
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
            return line.first == Level::Error && line.second.starts_with("GameCoreAbManager->");
        }));
    }
}

TEST_F(AbTest, ABrokenCacheFallsBackToTheBuiltInCopy) {
    ShipBuiltIn(Versions{5, 2, 0});
    // Leaves a valid cache and play version 5, so the cached text is what the loop spoils.
    StartAndEnter(RemoteCopy(RemoteText({5, 3, 1})));
    for (const std::string& text : {std::string("%%%"), Master::Base64::Encode("{\"version\":")}) {
        SCOPED_TRACE(text);
        prefs().SetString(SGameCoreAbManager::AbGameCoreData, text);
        prefs().Save();
        StartAndEnter();
        EXPECT_EQ(InForce(), std::pair(5, 2));
        EXPECT_EQ(CoreDataPresenter::GameCoreConfigOriginData(), ConfigText({5, 2, 0}));
    }
}

// A copy that parses but lacks its tables would leave the board without awards at every later
// start: it is refused whole, with one error line, as a remote copy and as a cached one.
TEST_F(AbTest, ACopyWithoutItsTablesIsNeitherTakenNorCached) {
    // Spoils one thing in a copy numbered 5.9.0. Against the built-in 5.2.0 those numbers pass the
    // version rules (9 > 2, minimum 0), so a refusal must come from the check of the tables.
    auto without = [](auto change) {
        auto config = nlohmann::json::parse(ConfigText({5, 9, 0}));
        change(config);
        return Master::Base64::Encode(config.dump());
    };
    // The first copy has version numbers and no tables; the others lose or mistype one part.
    // 18446744073709551615 is 2^64 - 1, above the signed 64-bit range, and 4294967296 is 2^32,
    // above the 32-bit one.
    const std::string copies[] = {
        Master::Base64::Encode(R"({"version":5,"subVersion":9,"minSubVersion":0})"),
        without([](nlohmann::json& c) { c.erase("diamondConfig"); }),
        without([](nlohmann::json& c) { c["goldStepConfig"] = 5; }),
        without([](nlohmann::json& c) { c["block"] = {2, "4"}; }),
        without([](nlohmann::json& c) { c["blockRulesConfig"] = {1, 2}; }),
        without([](nlohmann::json& c) { c["skinChip"] = nlohmann::json::array(); }),
        // Numbers their members cannot hold.
        without([](nlohmann::json& c) { c["miscelConfig"]["gold_limit"] = 3.3e89; }),
        without([](nlohmann::json& c) { c["spinStepHeadConfig"][0] = nlohmann::json::parse("18446744073709551615"); }),
        without([](nlohmann::json& c) { c["blockRulesConfig"][0]["weight"] = 4294967296; }),
    };
    ShipBuiltIn(Versions{5, 2, 0});
    for (const std::string& copy : copies) {
        SCOPED_TRACE(Master::Base64::Decode(copy).value_or(copy));
        lines.clear();
        StartAndEnter(RemoteCopy(copy));
        EXPECT_EQ(InForce(), std::pair(5, 2));
        EXPECT_EQ(cached(), "");
        const auto refusals = std::count_if(lines.begin(), lines.end(), [](const auto& line) {
            return line.first == Level::Error &&
                   line.second.starts_with("GameCoreAbManager->numeric configuration refused: ");
        });
        EXPECT_EQ(refusals, 1);

        // A cache written before copies were checked is not loaded either.
        prefs().SetString(SGameCoreAbManager::AbGameCoreData, copy);
        prefs().Save();
        StartAndEnter();
        EXPECT_EQ(InForce(), std::pair(5, 2));
        // Emptied for the next pass, whose check that nothing was cached would otherwise find this
        // copy.
        prefs().SetString(SGameCoreAbManager::AbGameCoreData, "");
        prefs().Save();
    }
}

TEST_F(AbTest, TheVersionRulesAreLoggedWhenLoggingIsOn) {
    Master::Util::SetIsLog(true);
    ShipBuiltIn(Versions{5, 2, 0});
    StartAndEnter(RemoteCopy(RemoteText({5, 3, 1})));
    // The lines trace one first start: no cache, built-in revision 2, play version 5 adopted from
    // the remote copy, its minimum 1 accepted, and revision 3 in force.
    for (const char* line : {"GameCoreAbManager->sp AbGameCoreData is empty", "GameCoreAbManager->initSubVersion:2",
                             "GameCoreAbManager->playVersion is 0 force set to ab version:5",
                             "GameCoreAbManager->abMinSubVersion:1", "GameCoreAbManager->set ok player pref AbGameCoreData",
                             "GameCoreAbManager->update finish, version:5", "GameCoreAbManager->subVersion:3",
                             "TagGameCoreVersion->PlayCoreDataVersion:5"})
        EXPECT_TRUE(Logged(Level::Debug, line)) << line;
}

}  // namespace
