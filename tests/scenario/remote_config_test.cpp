// A tester drives the remote switches and the remote numeric configuration from a host settings
// file, as `mergeup --host-settings FILE` does, across starts of the game on the same data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "presenter/assets/SAssetsManager.h"
#include "presenter/runtime/SPlayer.h"
#include "presenter/util/Base64.h"
#include "sdk/ab/CoreDataPresenter.h"
#include "sdk/ab/SGameCoreAbManager.h"
#include "sdk/ab/SdkAb.h"
#include "sdk/bridge/DefaultProxy.h"
#include "sdk/bridge/HostSettings.h"
#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/Sdk.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using Quarn::CoreDataPresenter;

nlohmann::json TestConfig(int version, int subVersion, int minSubVersion) {
    std::ifstream in(testing_support::SourceDir() / "tests/sdk/data/game_core_config.json");
    auto config = nlohmann::json::parse(in);
    config["version"] = version;
    config["subVersion"] = subVersion;
    config["minSubVersion"] = minSubVersion;
    return config;
}

std::string Remote(int version, int subVersion, int minSubVersion) {
    return Master::Base64::Encode(TestConfig(version, subVersion, minSubVersion).dump());
}

class RemoteConfig : public ::testing::Test {
protected:
    RemoteConfig() {
        fs::create_directories(assets.path() / "jsonmeta");
        std::ofstream(assets.path() / "jsonmeta/game_core_config.json") << TestConfig(5, 2, 0).dump();
        Master::SPlayer::RegisterPresenterClass<CoreDataPresenter>();
    }
    ~RemoteConfig() override {
        app.reset();
        Quarn::InstallHostSettings({});
        Quarn::DefaultProxy::SetTestAbJson(originalTestAb);
    }

    // The tester's settings file: the money switch, the audit switch and a remote copy.
    void WriteSettings(int goldSwitch, int auditSwitch, const std::string& remote) {
        const nlohmann::json settings = {
            {"ab_content",
             {{"eid", {{"game_gold_switch", goldSwitch}}},
              {"ab_ad_interval", {{"numerical_version", remote}}},
              {"audit_mode", {{"audit_mode_switch", auditSwitch}}}}},
            {"test_config", {{"log", false}, {"testmode", true}}}};
        std::ofstream(settingsFile) << settings.dump(2);
    }
    void ReadSettings() { Quarn::InstallHostSettings(Quarn::LoadHostSettings(settingsFile)); }

    // A start of the game: the settings file, the native SDK, the presenters, the main scene.
    void StartGame() {
        Master::SAssetsManager::ResetInstance();
        ReadSettings();
        if (app) {
            app->Restart();
        } else {
            testing_support::TestAppOptions options;
            options.assetsDir = assets.path();
            options.dataDir = data.path();
            app = std::make_unique<testing_support::TestApp>(options);
        }
        Quarn::Sdk::OnGameInit();
        Quarn::SdkAb::OnGameInit();
        Master::SPlayer::instance().CheckInit();
        app->Frames(2);
        Master::SPlayer::instance().OnEnterMainScene();
    }
    // The tester edits the file while the game runs and the host reports new "eid" values.
    void ChangeSettingsDuringTheRun(int goldSwitch, int auditSwitch, const std::string& remote) {
        WriteSettings(goldSwitch, auditSwitch, remote);
        ReadSettings();
        Quarn::Mgr::Instance().PostAbListener("eid", false);
    }

    static std::pair<int, int> InForce() {
        const Quarn::GameCoreConfig& config = *CoreDataPresenter::GameCoreConfig();
        return {config.version, config.subVersion};
    }
    int PlayVersion() { return app->prefs().GetInt(Quarn::SGameCoreAbManager::PlayCoreDataVersion, 0); }

    testing_support::TempDir assets{"remote-assets"};
    testing_support::TempDir data{"remote-data"};
    testing_support::TempDir settingsDir{"remote-settings"};
    fs::path settingsFile = settingsDir.path() / "host.json";
    std::unique_ptr<testing_support::TestApp> app;
    std::string originalTestAb = Quarn::DefaultProxy::TestAbJson();
};

TEST_F(RemoteConfig, TheMoneySwitchTurnsOnAndOffFromTheSettingsFile) {
    WriteSettings(1, 2, "");
    StartGame();
    EXPECT_TRUE(CoreDataPresenter::GameAbData().openMoney());

    int updates = 0;
    const int entryButton = 0;
    CoreDataPresenter::Instance()->listener.OnAbUpdate(&entryButton, [&] { ++updates; });
    ChangeSettingsDuringTheRun(2, 2, "");
    EXPECT_FALSE(CoreDataPresenter::GameAbData().openMoney());
    ChangeSettingsDuringTheRun(1, 2, "");
    EXPECT_TRUE(CoreDataPresenter::GameAbData().openMoney());
    EXPECT_EQ(updates, 2);

    // Off in the file at start: off from the first frame.
    WriteSettings(2, 2, "");
    StartGame();
    EXPECT_FALSE(CoreDataPresenter::GameAbData().openMoney());
}

TEST_F(RemoteConfig, ANewerRemoteConfigurationIsSwappedInUnderTheVersionRules) {
    WriteSettings(1, 2, Remote(5, 3, 1));
    StartGame();
    EXPECT_EQ(InForce(), std::pair(5, 3));
    EXPECT_EQ(PlayVersion(), 5);

    // Another version is never offered to a player who started on version 5.
    WriteSettings(1, 2, Remote(6, 9, 0));
    StartGame();
    EXPECT_EQ(InForce(), std::pair(5, 3));

    // Audit mode: the built-in copy, until the switch goes off again.
    WriteSettings(1, 1, "");
    StartGame();
    EXPECT_EQ(InForce(), std::pair(5, 2));
    ChangeSettingsDuringTheRun(1, 2, "");
    EXPECT_EQ(InForce(), std::pair(5, 3));

    // A newer revision that the revision in force may take; the next start, offline, finds it cached.
    WriteSettings(1, 2, Remote(5, 4, 1));
    StartGame();
    EXPECT_EQ(InForce(), std::pair(5, 4));
    WriteSettings(1, 2, "");
    StartGame();
    EXPECT_EQ(InForce(), std::pair(5, 4));
}

}  // namespace

TEST_F(RemoteConfig, ACopyThatBreaksTheTablesRulesIsNotAcceptedNorCached) {
    nlohmann::json broken = TestConfig(5, 3, 1);
    broken["goldConfig"][0]["weights"][1] = -5;
    WriteSettings(1, 2, Master::Base64::Encode(broken.dump()));
    StartGame();
    EXPECT_EQ(InForce(), std::pair(5, 2));

    WriteSettings(1, 2, "");
    StartGame();
    EXPECT_EQ(InForce(), std::pair(5, 2));
}
