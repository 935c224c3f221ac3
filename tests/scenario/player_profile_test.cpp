// `make play` starts the game with the shipped player profile: a start with it has logging and
// test mode off, the money features on and the remote numeric configuration allowed.
#include <gtest/gtest.h>

#include "app/Boot.h"
#include "presenter/runtime/SPlayer.h"
#include "presenter/util/Util.h"
#include "sdk/ab/SdkAb.h"
#include "sdk/bridge/HostSettings.h"
#include "facade/QuarnSDK.h"
#include "support/TestApp.h"

namespace {

TEST(PlayerProfile, AStartWithItIsThePlayersGame) {
    Quarn::InstallHostSettings(
        Quarn::LoadHostSettings(testing_support::SourceDir() / "assets/host-settings/player.json"));
    {
        testing_support::TestAppOptions o;
        o.boot = app::Boot;
        testing_support::TestApp t(o);
        Master::SPlayer::instance().CheckInit();
        t.Frames(2);
        EXPECT_FALSE(Master::Util::IsLog());
        EXPECT_FALSE(Master::Util::IsTestMode()) << "no testers' controls";
        EXPECT_TRUE(Quarn::QuarnSDK::AB()) << "money features on";
        EXPECT_FALSE(Quarn::SdkAb::IsAuditMode());
    }
    Quarn::InstallHostSettings({});
}

}  // namespace
