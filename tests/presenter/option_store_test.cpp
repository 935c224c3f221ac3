/*
 * Follows records from their defaults through being marked dirty to the preferences and on to the
 * commit. Counter() and Level() give the one option of their class; a test changes its data, calls
 * SetDirty and runs frames. SetDirty(true) makes the record due at the next update,
 * SetDirty(false) after ten seconds, and a due record takes the other dirty ones with it. Stored()
 * reads the text put into the preferences, while Committed() shows what a commit has taken over.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>

#include "OptionTest.h"

namespace option_test {
namespace {

using Master::SDataManager;
using OptionStore = OptionTest;

TEST_F(OptionStore, FirstRunGivesDefaultsAndWritesNothingUntilMarkedDirty) {
    auto& counter = Counter();
    EXPECT_EQ(counter.data.gold, 5);
    EXPECT_EQ(counter.name, kCounterKey);
    // Twice the ten-second interval, so a write without a dirty mark would have shown by now.
    Seconds(20);
    EXPECT_FALSE(app.prefs().HasKey(kCounterKey));

    counter.data.gold = 7;
    counter.data.list = {1, 2};
    counter.SetDirty(true);
    Frame(0.25);
    // The json type sorts members by name, hence gold, list, name.
    EXPECT_EQ(Stored(kCounterKey), R"({"gold":7,"list":[1,2],"name":"start"})");
    EXPECT_FALSE(counter.isDirty);
}

TEST_F(OptionStore, SameClassGivesTheSameOption) {
    EXPECT_EQ(&Counter(), &Counter());
    // The two are of different types, so their addresses can be compared only as void pointers.
    EXPECT_NE(static_cast<void*>(&Counter()), static_cast<void*>(&Level()));
}

// A booking and the flag that it was made reach the disk together, or a kill between them pays twice.
TEST_F(OptionStore, RecordsDirtyTogetherAreCommittedInOneTransaction) {
    auto& counter = Counter();
    auto& level = Level();
    level.data.level = 3;
    counter.data.gold = 9;
    level.SetDirty(true);
    counter.SetDirty(false);  // not due yet, but it changed with the due one
    std::vector<std::size_t> batches;
    // Called once for each batch handed over, so a single entry of 2 means both records went in
    // one transaction.
    app.prefs().onHand = [&](const engine::PlayerPrefs::Changes& changes, bool) { batches.push_back(changes.size()); };

    Frame(0.25);
    EXPECT_EQ(batches, std::vector<std::size_t>{2});
    EXPECT_EQ(Stored(kLevelKey), R"({"level":3})");
    EXPECT_EQ(Stored(kCounterKey), R"({"gold":9,"list":[],"name":"start"})");
    EXPECT_FALSE(counter.isDirty);
}

// Changed many times in a frame, written once; without saveOnUpdate after ten seconds of real time,
// even with the game's time stopped.
TEST_F(OptionStore, DirtyRecordWaitsItsIntervalOfRealTime) {
    auto& counter = Counter();
    // Stops game time, so only real time can make the record due. The setting is static and is put
    // back at the end of the test.
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 5; ++i) {
        counter.data.gold += 1;
        counter.SetDirty(false);
    }
    // 39 frames of 0.25 seconds make 9.75 seconds, just short of the interval; the next frame
    // completes the ten. Gold is 5 plus the five additions.
    for (int i = 0; i < 39; ++i) Frame(0.25);
    EXPECT_FALSE(app.prefs().HasKey(kCounterKey));
    Frame(0.25);
    EXPECT_EQ(Stored(kCounterKey), R"({"gold":10,"list":[],"name":"start"})");
    engine::Time::SetTimeScale(1);
}

TEST_F(OptionStore, SaveNowWritesOnlyDirtyRecordsAndOnlyOnce) {
    auto& counter = Counter();
    counter.SaveNow();
    EXPECT_FALSE(app.prefs().HasKey(kCounterKey));

    counter.SetDirty(true);
    counter.SaveNow();
    EXPECT_TRUE(app.prefs().HasKey(kCounterKey));
    // A second write would replace this text, and 12 seconds are enough for one to fall due.
    app.prefs().SetString(kCounterKey, "sentinel");
    Seconds(12);
    EXPECT_EQ(app.prefs().GetString(kCounterKey), "sentinel");
}

TEST_F(OptionStore, SaveAllDataNowWritesEveryDirtyRecordAndTheNextUpdateCommits) {
    Counter().SetDirty(false);
    Level().SetDirty(false);
    SDataManager::instance().SaveAllDataNow();
    EXPECT_TRUE(app.prefs().HasKey(kCounterKey));
    EXPECT_TRUE(app.prefs().HasKey(kLevelKey));
    // SaveAllDataNow only puts the texts into the preferences; until the next update a kill would
    // still lose them.
    EXPECT_EQ(Committed(kLevelKey), "");
    Frame(0.25);
    EXPECT_NE(Committed(kLevelKey), "");
}

TEST_F(OptionStore, ResumingMakesDirtyRecordsDueAtOnce) {
    auto& counter = Counter();
    counter.SetDirty(false);
    Frame(0.25);
    EXPECT_FALSE(app.prefs().HasKey(kCounterKey));
    // Only a quarter of a second has passed since the record was marked, so the write that follows
    // comes from the resume and not from the interval.
    app.app().Pause(true);
    app.app().Pause(false);
    Frame(0.25);
    EXPECT_TRUE(app.prefs().HasKey(kCounterKey));
}

TEST_F(OptionStore, EmptyPackageRunsUseTheirOwnRecords) {
    Store(kLevelKey, R"({"level":8})");
    const std::string normal = app.prefs().GetString(kLevelKey);
    // Set before Level() makes the option, whose key then gets the other prefix. The stored level
    // 8 is therefore not read and the default 1 stands.
    Master::SPlayer::SetIsEmptyPackage(true);
    auto& level = Level();
    EXPECT_EQ(level.name, "__PlaceOption_Reward.RewardData");
    EXPECT_EQ(level.data.level, 1);
    level.data.level = 2;
    level.SetDirty(true);
    Frame(0.25);
    EXPECT_EQ(Stored("__PlaceOption_Reward.RewardData"), R"({"level":2})");
    EXPECT_EQ(app.prefs().GetString(kLevelKey), normal);
}

struct RenamedData {
    static constexpr std::string_view QualifiedName = "Test.NewName";
    // Gives the key the record had under its earlier name, here "__Option_Test.OldName".
    static constexpr std::string_view FormerName = "Test.OldName";
    int level = 1;
};
// The WITH_DEFAULT form fills members absent from the JSON from a default-constructed object
// instead of throwing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RenamedData, level)

// The record's own key wins over its former one; a former record that cannot be read is left where
// it is, for a later game to read, until the record is next written.
TEST_F(OptionStore, ARenamedRecordReadsItsFormerKeyOnlyWhenItsOwnHoldsNothing) {
    // A null own means that nothing is stored under the new key. In the first case the former
    // record is taken over and its key removed; in the others it stays, as it was not needed or
    // could not be read.
    const struct {
        const char* own;
        const char* former;
        int level;
        bool formerKept;
    } cases[] = {
        {nullptr, R"({"level":4})", 4, false},
        {R"({"level":6})", R"({"level":4})", 6, true},
        {nullptr, "not json", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.former);
        // The first case leaves a record under the new key, which would otherwise win in a later
        // one.
        app.prefs().DeleteKey("__Option_Test.NewName");
        if (c.own) Store("__Option_Test.NewName", c.own);
        Store("__Option_Test.OldName", c.former);
        auto& renamed = SDataManager::GetOption<RenamedData>();
        // GetOption returns the same object in each pass, so the texts just stored have to be
        // loaded again.
        SDataManager::instance().LoadAllData();
        EXPECT_EQ(renamed.data.level, c.level);
        Frame(0.25);
        EXPECT_EQ(app.prefs().HasKey("__Option_Test.OldName"), c.formerKept);
        // Keeps a write still pending from this case from reaching the next one.
        renamed.isDirty = false;
    }
}

TEST_F(OptionStore, MembersMissingKeepDefaultsAndUnknownOnesAreIgnored) {
    const std::pair<const char*, CounterData> cases[] = {
        {R"({"gold":12})", {12, "start", {}}},
        {R"({"name":"x","retired":true,"gold":1})", {1, "x", {}}},
        {R"({})", {}},
        {R"({"list":[3],"gone":{"deep":[1]}})", {5, "start", {3}}},
    };
    for (const auto& [json, expected] : cases) {
        Store(kCounterKey, json);
        // Loading starts from defaults, not from the values held: after gold 1 and name "x", the
        // empty object gives 5 and "start" again.
        SDataManager::instance().LoadAllData();
        const CounterData& data = Counter().data;
        EXPECT_EQ(data.gold, expected.gold) << json;
        EXPECT_EQ(data.name, expected.name) << json;
        EXPECT_EQ(data.list, expected.list) << json;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(OptionStore, WritingLogsTheRecordWhenLogging) {
    Master::Util::SetIsLog(true);
    Counter().SetDirty(true);
    Frame(0.25);
    const std::string prefix = "save->" + kCounterKey + ", ";
    // Exactly one line means the record was written once.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); }), 1);
}

TEST_F(OptionStore, StoreObjectRefusesAnotherClass) {
    auto& counter = Counter();
    // The object is passed without its static type, so a wrong class shows only at run time, as an
    // exception.
    EXPECT_THROW(counter.SetStoreObject(LevelData{}), std::invalid_argument);
    counter.SetStoreObject(CounterData{42, "set", {}});
    EXPECT_EQ(std::any_cast<CounterData>(counter.storeObject()).gold, 42);
}

}  // namespace
}  // namespace option_test
