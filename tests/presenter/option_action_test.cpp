// A player action reaches the disk whole or not at all: nothing of it is committed while it is under
// way, everything it changed is committed in one transaction when its last part lets go, and a quit
// in the middle leaves the state before it.
#include <gtest/gtest.h>

#include <vector>

#include "OptionTest.h"

namespace option_test {
namespace {

using Master::SDataManager;
using OptionAction = OptionTest;

class Batches {
public:
    explicit Batches(engine::PlayerPrefs& prefs) {
        prefs.onHand = [this](const engine::PlayerPrefs::Changes& changes, bool) { keys.push_back(KeysOf(changes)); };
    }
    static std::vector<std::string> KeysOf(const engine::PlayerPrefs::Changes& changes) {
        std::vector<std::string> names;
        for (const auto& [key, value] : changes) names.push_back(key);
        return names;
    }
    std::vector<std::vector<std::string>> keys;
};

TEST_F(OptionAction, EverythingChangedDuringAnActionIsOneCommitAtItsEnd) {
    Batches batches(app.prefs());
    Master::SActionHold action = SDataManager::BeginAction();
    Counter().data.gold = 40;
    Counter().SetDirty(true);
    Frame(0.25);
    Level().data.level = 4;
    Level().SetDirty(true);
    app.prefs().SetString("plain", "1");
    app.prefs().Save();  // a module that commits at once waits for the action too
    Seconds(12);
    EXPECT_TRUE(batches.keys.empty());
    EXPECT_EQ(Committed(kCounterKey), "");

    // A second part (a dialog the action opened) joins; the action ends with the last part.
    Master::SActionHold joined = SDataManager::BeginAction();
    EXPECT_EQ(joined, SDataManager::CurrentAction());
    action.reset();
    Frame(0.25);
    EXPECT_TRUE(batches.keys.empty());
    joined.reset();
    EXPECT_EQ(batches.keys, (std::vector<std::vector<std::string>>{{kLevelKey, kCounterKey, "plain"}}));
    EXPECT_NE(Committed(kLevelKey), "");
    EXPECT_FALSE(SDataManager::CurrentAction());
}

// So an interrupted action finds the state before it on the disk, not a part of what came before.
TEST_F(OptionAction, WhatChangedBeforeAnActionIsCommittedWhenItBegins) {
    Batches batches(app.prefs());
    Counter().data.gold = 8;
    Counter().SetDirty(false);
    const Master::SActionHold action = SDataManager::BeginAction();
    EXPECT_EQ(batches.keys, (std::vector<std::vector<std::string>>{{kCounterKey}}));
    EXPECT_FALSE(Counter().isDirty);
}

// The player closing the game mid-action: the records keep the state before it, the record changed
// outside the action last included.
TEST_F(OptionAction, AQuitDuringAnActionStoresTheStateBeforeIt) {
    Counter().data.gold = 11;
    Counter().SetDirty(true);
    Master::SActionHold action = SDataManager::BeginAction();
    Counter().data.gold = 99;
    Counter().SetDirty(true);
    Level().data.level = 7;
    Level().SetDirty(true);
    app.prefs().SetString("plain", "during");
    app.Restart();
    action.reset();  // a part let go after the quit commits nothing into the next run
    Boot();
    EXPECT_EQ(Counter().data.gold, 11);
    EXPECT_EQ(Level().data.level, 1);
    EXPECT_FALSE(app.prefs().HasKey("plain"));
}

}  // namespace
}  // namespace option_test
