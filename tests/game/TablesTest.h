#pragma once
// A headless game started as the main scene starts it, on numeric tables of the test's choosing:
// they are the built-in copy of an assets folder that is the shipped one but for them, so the game
// reads them through the configuration in force. Tables that break the rules on purpose to reach the
// lookups' fallbacks are refused from any file, so they are put in force over the shipped copy once
// the run has loaded it. The reward dialogs are replaced by recorders.
#include <gtest/gtest.h>

#include "app/Boot.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/event_sys/EventSys.h"
#include "frame/pool_sys/PoolSys.h"
#include "frame/sys_manager/AudioSys.h"
#include "frame/sys_manager/GameSaveSys.h"
#include "frame/sys_manager/GameSys.h"
#include "frame/sys_manager/InputSys.h"
#include "frame/sys_manager/SysManager.h"
#include "frame/view_sys/ViewSys.h"
#include "game/board/BlockAwardMgr.h"
#include "game/board/BoardMgr.h"
#include "game/board/ConfigurationMgr.h"
#include "game/board/DataMgr.h"
#include "game/board/GameMgr.h"
#include "presenter/assets/SAssetsManager.h"
#include "presenter/dialog/SDialogManager.h"
#include "presenter/runtime/SPlayer.h"
#include "reward/ledger/RewardPresenter.h"
#include "sdk/ab/CoreDataPresenter.h"
#include "sdk/ab/GameAbData.h"
#include "sdk/ad/AdSdkPresenter.h"
#include "sdk/bridge/HostSettings.h"
#include "facade/QuarnSDK.h"
#include "support/TestApp.h"
#include "tween/Tween.h"
#include "ui/GRoot.h"

namespace tables_test {

using Reward::RewardItemType;

inline nlohmann::json ShippedConfig() {
    std::ifstream in(testing_support::SourceDir() / "assets/jsonmeta/game_core_config.json");
    return nlohmann::json::parse(in);
}

class TablesTest : public ::testing::Test {
protected:
    ~TablesTest() override {
        app_.reset();
        KXBASE::SysManager::Clear();
        Quarn::InstallHostSettings({});
    }

    // Boots the run on `config` (the shipped tables when not changed) and creates the game.
    void Start() { Run(config, std::nullopt); }
    // As Start, on tables the game refuses from a file (thresholds out of order, an unknown kind).
    void StartOnRefusedTables() { Run(ShippedConfig(), config.get<Quarn::GameCoreConfig>()); }

    RUVU::GameMgr& game() { return *game_; }
    RUVU::ConfigurationMgr& tables() { return *game_->ConfigurationMgr; }
    RUVU::BlockAwardMgr& awards() { return *game_->BlockAwardMgr; }
    RUVU::DataMgr& data() { return *game_->DataMgr; }
    RUVU::GameData& saved() { return game_->DataMgr->GameData->data; }
    testing_support::TestApp& app() { return *app_; }

    void SetBalance(RewardItemType itemType, int64_t atoms) {
        auto* ledger = Reward::RewardPresenter::Instance();
        ledger->Clear(itemType);
        ledger->AddAtom(itemType, atoms, Reward::RewardPresenter::EffectNone, Reward::RewardPresenter::WayOrdinary);
    }
    int64_t Atoms(RewardItemType itemType) { return Reward::RewardPresenter::Instance()->GetAtomCount(itemType); }

    nlohmann::json config = ShippedConfig();
    bool money = true;
    uint64_t seed = 1;

    // What the reward openers were asked to show, in order.
    std::vector<RUVU::MultipleRewardData> multipleRewards;
    std::vector<RUVU::NewBlockData> newBlocks;
    std::vector<RUVU::LuckySpinData> spins;
    int skinChipRewards = 0;

private:
    // The run on `file` as the built-in copy; `inForce`, when given, replaces it before the game starts.
    void Run(const nlohmann::json& file, const std::optional<Quarn::GameCoreConfig>& inForce) {
        Quarn::HostSettings host;
        if (!money) host.abContent[Quarn::GameAbData::AbServerEid] = "{}";
        Quarn::InstallHostSettings(std::move(host));

        WriteAssets(file);
        Master::SAssetsManager::ResetInstance();
        testing_support::TestAppOptions options;
        options.assetsDir = assets_.path();
        options.seed = seed;
        options.boot = app::Boot;
        app_ = std::make_unique<testing_support::TestApp>(options);
        Master::SPlayer::instance().CheckInit();
        Master::SPlayer::instance().OnEnterMainScene();
        ASSERT_FALSE(app_->app().failure()) << *app_->app().failure();
        if (inForce) const_cast<Quarn::GameCoreConfig&>(*Quarn::CoreDataPresenter::GameCoreConfig()) = *inForce;
        RecordDialogs();
        BootFrame();
        game_ = KXBASE::SysManager::GetSys<KXBASE::GameSys>(KXBASE::SysEnum::GameSys)->CreatGame<RUVU::GameMgr>();
        ASSERT_NE(game_, nullptr);
    }

    void WriteAssets(const nlohmann::json& file) {
        namespace fs = std::filesystem;
        const fs::path shipped = testing_support::SourceDir() / "assets";
        const fs::path copy = assets_.path();
        fs::create_directories(copy / "jsonmeta");
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "jsonmeta" && !fs::exists(copy / entry.path().filename()))
                fs::create_directory_symlink(entry.path(), copy / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(shipped / "jsonmeta"))
            if (entry.path().filename() != "game_core_config.json" && !fs::exists(copy / "jsonmeta" / entry.path().filename()))
                fs::create_symlink(entry.path(), copy / "jsonmeta" / entry.path().filename());
        std::ofstream(copy / "jsonmeta/game_core_config.json") << file.dump();
    }

    void RecordDialogs() {
        auto& dialogs = Quarn::QuarnSDK::dialogs();
        dialogs.multipleReward = [this](const RUVU::MultipleRewardData& d) { multipleRewards.push_back(d); };
        dialogs.newBlock = [this](RUVU::NewBlockData& d) { newBlocks.push_back(d); };
        dialogs.luckySpin = [this](RUVU::LuckySpinData& d) { spins.push_back(d); };
        dialogs.skinChipReward = [this] { ++skinChipRewards; };
    }

    // The main scene's systems, in the order it loads them.
    static void BootFrame() {
        using namespace KXBASE;
        SysManager::InitSys();
        SysManager::LoadSys<GameSys>(SysEnum::GameSys);
        SysManager::LoadSys<GameSaveSys>(SysEnum::GameSaveSys);
        SysManager::LoadSys<ViewSys>(SysEnum::ViewSys);
        SysManager::LoadSys<EventSys>(SysEnum::EventSys);
        SysManager::LoadSys<AudioSys>(SysEnum::AudioSys);
        SysManager::LoadSys<PoolSys>(SysEnum::PoolSys);
        SysManager::LoadSys<InputSys>(SysEnum::InputSys);
    }

    testing_support::TempDir assets_{"tables-assets"};
    std::unique_ptr<testing_support::TestApp> app_;
    RUVU::GameMgr* game_ = nullptr;
};

}  // namespace tables_test
