/*
 * Checks when the player may be asked for a rating. Each Start installs A/B content, boots a fresh
 * app with three presenters and runs one frame, after which the prompt's answer is read. The data
 * folder stays the same for the whole test, so a second Start behaves like a restart of one
 * install.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "presenter/runtime/SPlayer.h"
#include "sdk/ab/CoreDataPresenter.h"
#include "sdk/ad/AdSdkPresenter.h"
#include "sdk/ab/GameAbData.h"
#include "sdk/bridge/HostSettings.h"
#include "sdk/share/EvaluatePresenter.h"
#include "support/TestApp.h"

namespace {

using Quarn::EvaluatePresenter;
using Quarn::ResultCode;

void BootPresenters(engine::App&) {
    Master::SPlayer::RegisterPresenterClass<Quarn::AdSdkPresenter>();
    Master::SPlayer::RegisterPresenterClass<Quarn::CoreDataPresenter>();
    Master::SPlayer::RegisterPresenterClass<EvaluatePresenter>();
    Master::SPlayer::instance().CheckInit();
}

// The presenters on the desktop host, whose A/B content in every name sets the rate switch.
class RatingPrompt : public ::testing::Test {
protected:
    // The app goes first, while its settings and data folder still exist. The settings are shared
    // by the process, so the defaults are put back for later tests.
    ~RatingPrompt() override {
        app_.reset();
        Quarn::InstallHostSettings({});
    }

    void Start(bool rateSwitch) {
        Quarn::HostSettings settings;
        // The switch is written under every A/B name, so the test does not depend on which one the
        // presenter reads. A value of 1 opens the prompt and 2 closes it.
        for (const char* name : Quarn::GameAbData::AbArray)
            settings.abContent[name] = rateSwitch ? R"({"fun_rate_switch":1})" : R"({"fun_rate_switch":2})";
        Quarn::InstallHostSettings(settings);
        testing_support::TestAppOptions options;
        options.boot = BootPresenters;
        options.dataDir = data_.path();
        // Destroys the old app before the new one is built. Assignment alone would construct the
        // new one while the old was still alive on the same folder.
        app_.reset();
        app_ = std::make_unique<testing_support::TestApp>(options);
        app_->Frames(1);
    }
    // Looked up on each call, because Start replaces the app and a reference kept from before
    // could be stale.
    EvaluatePresenter& Prompt() { return *EvaluatePresenter::Instance(); }

private:
    // Declared before app_, so it is destroyed after it and the folder outlives the app.
    testing_support::TempDir data_{"rating"};
    std::unique_ptr<testing_support::TestApp> app_;
};

TEST_F(RatingPrompt, IsOfferedOncePerInstallEvenAfterARestart) {
    Start(true);
    EXPECT_EQ(Prompt().AllowShowEvaluate(), ResultCode::Ok);
    Prompt().SetEvaluateGuide(1);
    EXPECT_EQ(Prompt().AllowShowEvaluate(), ResultCode::Error);
    Start(true);
    // The value was set in the previous app, so it must have been read back from the data folder.
    EXPECT_EQ(Prompt().evaluateGuide(), 1);
    EXPECT_EQ(Prompt().AllowShowEvaluate(), ResultCode::Error);
}

TEST_F(RatingPrompt, AClosedRateSwitchKeepsItAwayAndATappedStarWinsOverTheSwitch) {
    Start(false);
    EXPECT_EQ(Prompt().AllowShowEvaluate(), ResultCode::Evaluate_Ab_Close);
    Prompt().SetEvaluateGuide(1);
    // With the switch still closed the answer changes from Evaluate_Ab_Close to Error, so the
    // saved guide value is looked at before the switch.
    EXPECT_EQ(Prompt().AllowShowEvaluate(), ResultCode::Error);
}

}  // namespace
