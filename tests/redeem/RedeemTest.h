/*
 * Gives each redeem test a running app over two temporary directories, one for assets and one for
 * saved data. The constructor copies the shipped numeric configuration with its "redeems" part
 * replaced by Catalogue(), then Start() brings up the app, the presenters, the SDK host and the
 * clock, in that order. Tests act through the redeem and ledger pointers and steer progress
 * through maxLevel. Restart() runs Start() again over the same directories, so saved records
 * survive while both pointers are fetched anew.
 */
#pragma once
// A headless app with the ledger, the remote configuration and the redeem presenter, on the desktop
// host, with a catalogue of the test's own in the built-in numeric configuration.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Device.h"
#include "presenter/runtime/SPlayer.h"
#include "redeem/RedeemBoard.h"
#include "redeem/RedeemPresenter.h"
#include "reward/ledger/RewardPresenter.h"
#include "sdk/ab/CoreDataPresenter.h"
#include "sdk/bridge/DefaultProxy.h"
#include "sdk/bridge/Mgr.h"
#include "support/TestApp.h"

namespace redeem_test {

using Redeem::OutType;
using Redeem::RedeemGameType;
using Redeem::RedeemPresenter;
using Redeem::ResultCode;
using Reward::RewardItemType;
using Reward::RewardPresenter;

// Entries: 1 a task, 2 ten diamonds, 3 fifty thousand gold, 4 twenty diamonds paying less than 2;
// scales for ML and FF.
inline nlohmann::json Catalogue() {
    // Entry 2 costs 10 diamonds, or 100000 atoms, and its rewardVal of 100 pays 200 for FF at
    // scale 2. Entry 4 costs more but pays 70, so the lowest target and the lowest payout come
    // from different entries.
    return nlohmann::json::parse(R"({
      "redeemList": {
        "1": {"id": 1, "outType": 3, "rewardVal": 30, "collectTarget": 0, "index": 0},
        "2": {"id": 2, "outType": 2, "rewardVal": 100, "collectTarget": 10, "index": 1},
        "3": {"id": 3, "outType": 1, "rewardVal": 50, "collectTarget": 50000, "index": 2},
        "4": {"id": 4, "outType": 2, "rewardVal": 70, "collectTarget": 20, "index": 3}
      },
      "scales": [1.5, 2],
      "gameList": {"2": {"id": 2, "name": "FF", "banner": "banner_FF", "style": "style_FF"}}
    })");
}

class RedeemTest : public ::testing::Test {
protected:
    RedeemTest() {
        std::ifstream shipped(testing_support::SourceDir() / "assets/jsonmeta/game_core_config.json");
        nlohmann::json config = nlohmann::json::parse(shipped);
        config["redeems"] = Catalogue();
        std::filesystem::create_directories(assets.path() / "jsonmeta");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Start() runs.
        std::ofstream(assets.path() / "jsonmeta/game_core_config.json") << config.dump();
        Start();
    }
    // Reachability is static and outlives the app, so a test that went offline would leave the
    // next one offline.
    ~RedeemTest() override { engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork); }

    void Start() {
        testing_support::TestAppOptions options;
        options.assetsDir = assets.path();
        options.dataDir = data.path();
        app = std::make_unique<testing_support::TestApp>(options);
        Master::SPlayer::RegisterPresenterClass<RewardPresenter>();
        Master::SPlayer::RegisterPresenterClass<RedeemPresenter>();
        Master::SPlayer::RegisterPresenterClass<Quarn::CoreDataPresenter>();
        Quarn::Mgr::Instance().Start(std::make_unique<Quarn::DefaultProxy>());
        Master::SPlayer::instance().CheckInit();
        Master::SPlayer::instance().OnEnterMainScene();
        // Reads the member at each call, so a test may change maxLevel after the start.
        Redeem::RedeemBoard::instance().maxBlockLevel = [this] { return maxLevel; };
        // With the clock at 0 a cash-out answers NetworkError, so the time is set before any test
        // body runs.
        Master::SPlayer::instance().OnTimeUpdate(now);
        redeem = RedeemPresenter::Instance();
        ledger = RewardPresenter::Instance();
        ASSERT_NE(redeem, nullptr);
    }
    // Quits as the player closing the game and starts again on the same data.
    void Restart() {
        // The old app must be gone first: Start() would otherwise build the new one while the old
        // still holds the same data.
        app.reset();
        Start();
    }
    void Give(RewardItemType type, int64_t atoms) {
        ledger->AddAtom(type, atoms, RewardPresenter::EffectNone, RewardPresenter::WayOrdinary);
    }
    int64_t Atoms(RewardItemType type) const { return ledger->GetAtomCount(type); }

    // Both directories are declared before the app and so are destroyed after it.
    testing_support::TempDir assets{"redeem-assets"};
    testing_support::TempDir data{"redeem-data"};
    std::unique_ptr<testing_support::TestApp> app;
    RedeemPresenter* redeem = nullptr;
    RewardPresenter* ledger = nullptr;
    int64_t maxLevel = 0;
    // Fixed, so that order keys built from it, such as "2_2_1767225600", can be predicted.
    int64_t now = 1767225600;
};

}  // namespace redeem_test
