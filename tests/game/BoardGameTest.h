#pragma once
// The board game started headless as the main scene starts it: the scene's behaviour boots the
// frame and creates the game manager. Touches go to the UI root in design coordinates; tracked
// events land in a file the test reads back.
#include <gtest/gtest.h>

#include "app/Boot.h"
#include "app/Onboarded.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/sys_manager/SysManager.h"
#include "game/board/BoardMgr.h"
#include "game/board/DataMgr.h"
#include "game/board/Game.h"
#include "game/board/GameMgr.h"
#include "game/board/InPutMgr.h"
#include "game/board/PropMgr.h"
#include "presenter/assets/SAssetsManager.h"
#include "presenter/option/SDataManager.h"
#include "presenter/runtime/SPlayer.h"
#include "reward/ledger/RewardPresenter.h"
#include "sdk/ab/CoreDataPresenter.h"
#include "sdk/ab/GameAbData.h"
#include "sdk/ad/AdSdkPresenter.h"
#include "sdk/bridge/HostSettings.h"
#include "support/TestApp.h"
#include "tween/Tween.h"
#include "ui/GRoot.h"

namespace board_game_test {

class BoardGameTest : public ::testing::Test {
protected:
    BoardGameTest() {
        options_.boot = app::Boot;
        options_.dataDir = data_.path();
    }
    ~BoardGameTest() override {
        app_.reset();
        KXBASE::SysManager::Clear();
        Quarn::InstallHostSettings({});
    }

    // Boots a run and lets the main scene's behaviour start the game.
    void Start() {
        Boot();
        StartGame();
    }
    // The run without the game yet: the option store is up, the saved record can be prepared.
    void Boot() {
        Quarn::HostSettings host;
        host.testConfig = R"({"log":false})";
        if (!money) host.abContent[Quarn::GameAbData::AbServerEid] = "{}";
        host.eventsFile = events_.path() / "events.jsonl";
        Quarn::InstallHostSettings(std::move(host));
        KXBASE::SysManager::Clear();
        app_ = std::make_unique<testing_support::TestApp>(options_);
        Master::SPlayer::instance().CheckInit();
        if (!newPlayer) app::MarkRedeemOnboarded();
    }
    void StartGame() {
        app_->app().scenes().CreateGameObject("Game").AddComponent<RUVU::Game>();
        app_->Frames(1);
        ASSERT_NE(RUVU::GameMgr::Current(), nullptr);
    }
    // Quits as the player closing the game and boots again on the same data.
    void Restart() {
        app_.reset();
        Start();
    }

    // The money switch the remote A/B answers with at the next boot.
    bool money = false;
    // A player who has not been through the first-run redeem flow yet.
    bool newPlayer = false;

    testing_support::TestApp& app() { return *app_; }
    RUVU::GameMgr& game() { return *RUVU::GameMgr::Current(); }
    RUVU::BoardMgr& board() { return *game().BoardMgr; }
    RUVU::DataMgr& data() { return *game().DataMgr; }
    RUVU::GameData& saved() { return data().GameData->data; }
    RUVU::InPutMgr& input() { return *game().InPutMgr; }

    // Puts a block of `value` in the cell, as a loaded board does.
    RUVU::BlockPtr Put(int row, int column, int64_t value) {
        auto block = board().CreatTargetBlock({row, column}, value, RUVU::BlockEnum::NormalBlock);
        board().GetBlockArray()[row][column] = block;
        return block;
    }
    void Settle() {
        for (int i = 0; i < 3600 && (board().IsEliminate() || game().PropMgr->IsProp()); ++i) app().Frames(1);
    }
    // A press and a release over the column's touch range.
    void Shoot(int column) {
        const engine::Vector2 at = input().ColumnPoint(column);
        app().Tap(at.x, at.y);
        Settle();
    }

    // The tracked events of that name, in order.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        std::ifstream in(events_.path() / "events.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto event = nlohmann::json::parse(line);
            if (event["name"] == name) found.push_back(event);
        }
        return found;
    }

private:
    testing_support::TempDir data_{"board-data"};
    testing_support::TempDir events_{"board-events"};
    testing_support::TestAppOptions options_;
    std::unique_ptr<testing_support::TestApp> app_;
};

}  // namespace board_game_test
