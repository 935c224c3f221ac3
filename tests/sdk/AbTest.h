#pragma once
// Runs of the remote configuration on a headless app: a built-in numeric configuration shipped in
// a temporary assets folder, what the desktop host answers, restarts on the same data.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "presenter/assets/SAssetsManager.h"
#include "presenter/util/Base64.h"
#include "presenter/util/Util.h"
#include "sdk/ab/CoreDataPresenter.h"
#include "sdk/ab/SGameCoreAbManager.h"
#include "sdk/ab/SdkAb.h"
#include "sdk/bridge/DefaultProxy.h"
#include "sdk/bridge/HostSettings.h"
#include "sdk/bridge/Mgr.h"
#include "sdk/bridge/Sdk.h"
#include "support/TestApp.h"

namespace ab_test {

struct Versions {
    int version = 0;
    int subVersion = 0;
    int minSubVersion = 0;
};

// The test configuration of tests/sdk/data with other version numbers.
inline std::string ConfigText(Versions v) {
    std::ifstream in(testing_support::SourceDir() / "tests/sdk/data/game_core_config.json");
    auto config = nlohmann::json::parse(in);
    config["version"] = v.version;
    config["subVersion"] = v.subVersion;
    config["minSubVersion"] = v.minSubVersion;
    return config.dump();
}

// As the A/B content carries a remote copy.
inline std::string RemoteText(Versions v) { return Master::Base64::Encode(ConfigText(v)); }

inline Quarn::HostSettings RemoteCopy(const std::string& base64Text) {
    Quarn::HostSettings settings;
    settings.abContent[Quarn::GameAbData::AbServerGame] =
        nlohmann::json{{Quarn::GameAbData::CoreConfigAbKey, base64Text}}.dump();
    return settings;
}

class AbTest : public ::testing::Test {
protected:
    using Level = engine::log::Level;

    AbTest() {
        engine::log::SetSink([this](Level level, std::string_view line) { lines.emplace_back(level, line); });
    }
    ~AbTest() override {
        app_.reset();
        engine::log::SetSink({});
        Master::Util::SetIsLog(false);
        Quarn::InstallHostSettings({});
        Quarn::DefaultProxy::SetTestAbJson(originalTestAb_);
    }

    // Ships the built-in copy with these versions; nothing ships none.
    void ShipBuiltIn(std::optional<Versions> versions) {
        const auto file = assets_.path() / "jsonmeta" / "game_core_config.json";
        std::filesystem::create_directories(file.parent_path());
        if (versions) std::ofstream(file) << ConfigText(*versions);
        else std::filesystem::remove(file);
    }
    const std::filesystem::path& assets() const { return assets_.path(); }
    void ShipFile(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(assets_.path() / "jsonmeta");
        std::ofstream(assets_.path() / "jsonmeta" / (name + ".json")) << text;
    }

    // A start of the game up to the remote configuration's initialisation: a new run (on the same
    // data after the first), the bridge, the presenter.
    Quarn::CoreDataPresenter& Start(Quarn::HostSettings settings = {}) {
        Master::SAssetsManager::ResetInstance();
        Quarn::InstallHostSettings(std::move(settings));
        if (app_) {
            app_->Restart();
        } else {
            testing_support::TestAppOptions options;
            options.assetsDir = assets_.path();
            options.dataDir = data_.path();
            app_ = std::make_unique<testing_support::TestApp>(options);
        }
        if (emptyPackage) Quarn::Mgr::Instance().Start(nullptr);
        else Quarn::Sdk::OnGameInit();
        Quarn::SdkAb::OnGameInit();
        Quarn::CoreDataPresenter& presenter = *Quarn::CoreDataPresenter::Instance();
        presenter.OnInit();
        return presenter;
    }
    // Start, then the main scene.
    Quarn::CoreDataPresenter& StartAndEnter(Quarn::HostSettings settings = {}) {
        Quarn::CoreDataPresenter& presenter = Start(std::move(settings));
        presenter.OnEnterMainScene();
        return presenter;
    }

    engine::PlayerPrefs& prefs() { return app_->prefs(); }
    int playVersion() { return prefs().GetInt(Quarn::SGameCoreAbManager::PlayCoreDataVersion, 0); }
    std::string cached() { return prefs().GetString(Quarn::SGameCoreAbManager::AbGameCoreData, ""); }
    // The version and revision in force.
    static std::pair<int, int> InForce() {
        const Quarn::GameCoreConfig* config = Quarn::CoreDataPresenter::GameCoreConfig();
        return config ? std::pair{config->version, config->subVersion} : std::pair{-1, -1};
    }

    bool Logged(Level level, const std::string& line) const {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.first == level && l.second == line; });
    }

    std::vector<std::pair<Level, std::string>> lines;
    // The next start's native host fails to start.
    bool emptyPackage = false;

private:
    testing_support::TempDir assets_{"ab-assets"};
    testing_support::TempDir data_{"ab-data"};
    std::unique_ptr<testing_support::TestApp> app_;
    std::string originalTestAb_ = Quarn::DefaultProxy::TestAbJson();
};

}  // namespace ab_test
