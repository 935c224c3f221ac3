#pragma once
// Records for the option store's tests and a booted runtime to step it.
#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Prefs.h"
#include "presenter/option/SDataManager.h"
#include "presenter/util/Base64.h"
#include "RuntimeTest.h"

namespace option_test {

struct CounterData {
    static constexpr std::string_view QualifiedName = "Test.CounterData";
    int64_t gold = 5;
    std::string name = "start";
    std::vector<int> list;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CounterData, gold, name, list)

struct LevelData {
    static constexpr std::string_view QualifiedName = "Reward.RewardData";
    int level = 1;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelData, level)

inline const std::string kCounterKey = "__Option_Test.CounterData";
inline const std::string kLevelKey = "__Option_Reward.RewardData";

class OptionTest : public presenter_test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Boot();
    }
    static Master::SDataOption<CounterData>& Counter() { return Master::SDataManager::GetOption<CounterData>(); }
    static Master::SDataOption<LevelData>& Level() { return Master::SDataManager::GetOption<LevelData>(); }

    // The JSON text stored under `key`, as the game sees the store now.
    std::string Stored(const std::string& key) {
        return Master::Base64::Decode(app.prefs().GetString(key)).value_or("<not Base64>");
    }
    // What a fresh reader of the database file finds: only committed values. Read through SQLite
    // itself, as the store holds its folder against a second store.
    std::string Committed(const std::string& key) {
        app.prefs().WaitForCommit();
        sqlite3* db = nullptr;
        sqlite3_open_v2(app.prefs().file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr);
        sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string value;
        if (sqlite3_step(select) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        sqlite3_finalize(select);
        sqlite3_close(db);
        return value;
    }
    void Store(const std::string& key, const std::string& json) { app.prefs().SetString(key, Master::Base64::Encode(json)); }
};

}  // namespace option_test
