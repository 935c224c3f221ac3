#pragma once
// The skin-chip presenter on the desktop host, on skin tables of the test's choosing: they arrive
// as the remote copy of the shipped configuration (one revision on), the way the game reads them.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "presenter/runtime/SPlayer.h"
#include "presenter/util/Base64.h"
#include "sdk/ab/CoreDataPresenter.h"
#include "sdk/ab/GameAbData.h"
#include "sdk/ad/AdSdkPresenter.h"
#include "sdk/bridge/HostSettings.h"
#include "skin_chip/SkinChipPresenter.h"
#include "support/TestApp.h"

namespace skin_chip_test {

using Redeem::GameOutType;
using Redeem::SkinChipPresenter;

inline void BootPresenters(engine::App&) {
    Master::SPlayer::RegisterPresenterClass<Quarn::AdSdkPresenter>();
    Master::SPlayer::RegisterPresenterClass<Quarn::CoreDataPresenter>();
    Master::SPlayer::RegisterPresenterClass<SkinChipPresenter>();
    Master::SPlayer::instance().CheckInit();
}

// A skin needing `chips` chips with these step weights.
inline nlohmann::json Skin(int id, double chips, std::vector<int> weights = {1, 1, 1, 1}) {
    return {{"id", id}, {"level", "SR"}, {"msg", "msg"}, {"name", "name"}, {"collectChip", chips},
            {"icon", "icon"}, {"card", "card"}, {"weights", weights}};
}

class SkinChipTest : public ::testing::Test {
protected:
    SkinChipTest() {
        std::ifstream in(testing_support::SourceDir() / "assets/jsonmeta/game_core_config.json");
        config = nlohmann::json::parse(in);
    }
    ~SkinChipTest() override {
        app_.reset();
        Quarn::InstallHostSettings({});
        SkinChipPresenter::SetRedeemGames({});
    }
    nlohmann::json& skinChip() { return config["skinChip"]; }

    // Starts a run (again, on the same data, when called twice).
    void Start() {
        Quarn::HostSettings host;
        nlohmann::json remote = config;
        remote["subVersion"] = config["subVersion"].get<int>() + 1;
        host.abContent[Quarn::GameAbData::AbServerGame] =
            nlohmann::json{{Quarn::GameAbData::CoreConfigAbKey, Master::Base64::Encode(remote.dump())}}.dump();
        Quarn::InstallHostSettings(std::move(host));
        testing_support::TestAppOptions options;
        options.boot = BootPresenters;
        options.dataDir = data_.path();
        app_.reset();
        app_ = std::make_unique<testing_support::TestApp>(options);
        Master::SPlayer::instance().OnEnterMainScene();
        app_->Frames(1);
    }
    SkinChipPresenter& skins() { return *SkinChipPresenter::Instance(); }
    testing_support::TestApp& app() { return *app_; }

    nlohmann::json config;

private:
    testing_support::TempDir data_{"skinchip"};
    std::unique_ptr<testing_support::TestApp> app_;
};

}  // namespace skin_chip_test
