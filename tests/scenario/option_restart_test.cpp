#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "presenter/clock/SDateManager.h"
#include "presenter/option/SDataManager.h"
#include "presenter/runtime/SPlayer.h"
#include "support/TestApp.h"

namespace {

using Master::SDataManager;
using Master::SDateManager;
using Master::SPlayer;

struct WalletData {
    static constexpr std::string_view QualifiedName = "Scenario.WalletData";
    int64_t coins = 0;
    std::string account;
    std::vector<int64_t> history;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WalletData, coins, account, history)

struct BestData {
    static constexpr std::string_view QualifiedName = "Scenario.BestData";
    int best = 2;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BestData, best)

// Boots the runtime as the loading scene does, with network time answered from the app's clock
// (what the simulated host answers).
void BootRuntime() {
    SPlayer::SetUseNetworkTime(true);
    SPlayer::SetNetworkTime({[] { return true; }, [] { return engine::App::Current().WallMillis(); }});
    SPlayer::instance().CheckInit();
}

// The player plays a while and closes the game; the next start finds everything as it was left,
// including a change made just before closing that no frame had written yet.
TEST(OptionRestart, RecordsAndTheClockRecordSurviveARestart) {
    testing_support::TestApp app;
    BootRuntime();
    auto& wallet = SDataManager::GetOption<WalletData>();
    auto& best = SDataManager::GetOption<BestData>();
    app.Seconds(3);
    wallet.data.coins = 1250;
    wallet.data.account = "player@example.com 玩家";
    wallet.data.history = {2, 4, 8};
    wallet.SetDirty(true);
    app.Seconds(5);
    best.data.best = 64;
    best.SetDirty(false);  // not due before the player quits

    const std::string clockRecord = app.prefs().GetString(SDateManager::kSaveKey);
    const auto before = SDateManager::GameTimeData::FromStoreText(clockRecord);
    ASSERT_GT(before.time, SDateManager::kUnsetTime);
    ASSERT_GT(before.playTime, 0);

    app.Restart();
    EXPECT_EQ(app.prefs().GetString(SDateManager::kSaveKey), clockRecord);
    BootRuntime();
    const WalletData& restored = SDataManager::GetOption<WalletData>().data;
    EXPECT_EQ(restored.coins, 1250);
    EXPECT_EQ(restored.account, "player@example.com 玩家");
    EXPECT_EQ(restored.history, (std::vector<int64_t>{2, 4, 8}));
    EXPECT_EQ(SDataManager::GetOption<BestData>().data.best, 64);

    // The clock goes on from its record: same first-run time, play time counted on.
    app.Seconds(3);
    const auto after = SDateManager::GameTimeData::FromStoreText(app.prefs().GetString(SDateManager::kSaveKey));
    EXPECT_EQ(after.createTime, before.createTime);
    EXPECT_GT(after.playTime, before.playTime);
    EXPECT_TRUE(SPlayer::isTimeOk());
}

}  // namespace
