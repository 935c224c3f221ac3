// The scripted tester's run (tests/debug_panel/data/panel_run.json, also playable with
// `mergeup --headless --host-settings panel_host.json --script panel_run.json`): a returning player
// with logging on, so the main view's test button opens the panel; "16K" is shot onto the board,
// "增加金币+100000" books gold, the repeated-block entry opens its offer (whose free claim pays more
// gold) and the lucky-spin entry opens the wheel.
#include <gtest/gtest.h>

#include "app/Boot.h"
#include "app/Script.h"
#include "app/startup/LoadingSceneUI.h"
#include "debug_panel/TestView.h"
#include "engine/Log.h"
#include "frame/sys_manager/SysManager.h"
#include "game/board/BoardMgr.h"
#include "game/board/GameMgr.h"
#include "game/views/LuckySpinView.h"
#include "presenter/dialog/SDialogManager.h"
#include "presenter/util/Util.h"
#include "reward/ledger/RewardPresenter.h"
#include "reward/multiple/MultipleRewardDialog.h"
#include "sdk/bridge/HostSettings.h"
#include "support/TestApp.h"

namespace {

TEST(PanelScript, ATesterOpensThePanelFromTheMainViewAndItsEntriesAct) {
    const auto data = testing_support::SourceDir() / "tests/debug_panel/data";
    Quarn::InstallHostSettings(Quarn::LoadHostSettings(data / "panel_host.json"));
    engine::log::SetSink([](engine::log::Level, std::string_view) {});  // the run logs every step
    {
        testing_support::TestAppOptions options;
        options.boot = app::Boot;
        options.scene = app::kLoadingScene;
        testing_support::TestApp t(options);
        ASSERT_TRUE(app::RunScript(t.app(), app::LoadScript(data / "panel_run.json")));
        EXPECT_TRUE(Master::Util::IsLog());

        int shot = 0;
        for (const auto& row : RUVU::GameMgr::Current()->BoardMgr->GetBlockArray())
            for (const RUVU::BlockPtr& block : row) shot += block && block->GetBlockType() == 16384;
        EXPECT_EQ(shot, 1);
        EXPECT_GT(Reward::RewardPresenter::Instance()->GetCount(Reward::RewardItemType::Gold), 100000);
        EXPECT_FALSE(RUVU::MultipleRewardDialog::isShowing());
        EXPECT_TRUE(RUVU::LuckySpinView::isShowing());
        EXPECT_FALSE(RUVU::TestView::isShowing());
        Master::SDialogManager::instance().Clear();
    }
    KXBASE::SysManager::Clear();
    engine::log::SetSink({});
    Master::Util::SetIsLog(false);
    Master::Util::SetIsTestMode(false);
    Quarn::InstallHostSettings({});
}

}  // namespace
