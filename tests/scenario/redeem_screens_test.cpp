// The redeem screens as the player sees them.
#include <algorithm>

#include "app/Onboarded.h"
#include "debug_panel/TestView.h"
#include "game/board/ConfigurationMgr.h"
#include "presenter/util/Util.h"
#include "redeem/RedeemDialog.h"
#include "redeem/RedeemGuideDialog.h"
#include "redeem/RedeemInfoDialog.h"
#include "redeem/RedeemItem.h"
#include "redeem/RedeemInputDialog.h"
#include "redeem/RedeemPresenter.h"
#include "redeem/RedeemShowEntry.h"
#include "redeem_fixture.h"

namespace startup_test {
namespace {

using namespace Redeem;
using Reward::RewardItemType;
using Reward::RewardPresenter;

// Gives each test the same player: no dialog open, onboarding marked as done and fixed amounts
// added, so that the numbers in the screenshots do not vary.
class RedeemScreens : public RedeemScenario {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EnterGame());
        Master::SDialogManager::instance().CloseAllDialog();
        app::MarkRedeemOnboarded();
        // Cash is given in atoms, 10000 to the diamond, so this is 37.5 diamonds; the gold below
        // goes through Add in whole units.
        RewardPresenter::Instance()->AddAtom(RewardItemType::Cash, 375000, 0, 0);
        RewardPresenter::Instance()->Add(RewardItemType::Gold, 62500, 0);
        t->Seconds(2);
    }
};

TEST_F(RedeemScreens, TheCatalogueLooksAsDesigned) {
    RedeemDialog::OpenDialog();
    t->Seconds(1.5);
    EXPECT_TRUE(t->MatchesScreenshot("redeem_catalogue"));
}

TEST_F(RedeemScreens, TheAccountInputLooksAsDesigned) {
    RedeemDialog::OpenDialog();
    t->Seconds(1.5);
    // Opened straight from entry 3 and not through its card, so the picture does not depend on
    // whether the balance would buy it.
    RedeemInputDialog::OpenDialog(*RedeemPresenter::Instance()->GetRedeemShowEntry(3), RedeemGameType::LOL);
    t->Seconds(1.5);
    EXPECT_TRUE(t->MatchesScreenshot("redeem_input"));
}

// A task card's icon is the block to reach, drawn larger than the bar and growing out to its left.
TEST_F(RedeemScreens, ATaskCardShowsTheBlockToReach) {
    auto catalogue = RedeemDialog::OpenDialog();
    t->Seconds(1.5);
    const auto task = std::find_if(catalogue->items().begin(), catalogue->items().end(),
                                   [](const RedeemItem* item) { return item->showEntry().outType == OutType::Task; });
    ASSERT_NE(task, catalogue->items().end());
    ui::GLoader* icon = (*task)->GetChildByPath("bar.icon")->asLoader();
    // The loader must hold a component and not just a picture, as the checks below read the label
    // inside it.
    ASSERT_NE(icon->component(), nullptr);
    ui::GLabel& label = *icon->component()->asLabel();
    const int64_t target = (*task)->showEntry().target;
    EXPECT_EQ(label.title(), RUVU::GameMgr::Current()->ConfigurationMgr->GetName(target));
    EXPECT_EQ(label.icon(), RUVU::GameMgr::Current()->ConfigurationMgr->GetImg(target));
    EXPECT_EQ(label.titleObject()->asTextField()->textFormat().align, ui::AlignType::Right);
    // With the pivot at 0.7 of the width, scaling by 1.8 adds 0.8 of a width: 0.56 to the left and
    // 0.24 to the right.
    EXPECT_EQ(label.pivot(), (ui::Vector2{0.7f, 0.5f}));
    EXPECT_EQ(label.scale(), (ui::Vector2{1.8f, 1.8f}));
}

// Testers reach their panel from the instructions; players never see the way there.
TEST_F(RedeemScreens, TheInstructionsLeadTestersToTheirPanel) {
    const bool testMode = Master::Util::IsTestMode();
    // Off comes first and its dialog is closed; the one opened with test mode on stays for the
    // screenshot and the tap below.
    for (bool on : {false, true}) {
        Master::Util::SetIsTestMode(on);
        auto info = RedeemInfoDialog::OpenDialog();
        t->Seconds(1);
        EXPECT_EQ(info->contentPane()->GetChild("btnTest")->visible(), on);
        if (!on) info->Close();
        t->Seconds(1);
    }
    EXPECT_TRUE(t->MatchesScreenshot("redeem_instructions_test_mode"));
    TapChild(*Showing<RedeemInfoDialog>(), "btnTest");
    EXPECT_TRUE(RUVU::TestView::isShowing());
    // Test mode is set through a static call, so the value found at the start is put back for
    // later tests.
    Master::Util::SetIsTestMode(testMode);
}

TEST_F(RedeemScreens, TheTourStartsAtTheRedeemButton) {
    // SetUp has marked the onboarding as done, so the tour is opened by hand at its first step.
    RedeemGuideDialog::OpenDialog(RedeemGuideDialog::FirstStep);
    t->Seconds(1);
    EXPECT_TRUE(t->MatchesScreenshot("redeem_tour_first_step"));
}

}  // namespace
}  // namespace startup_test
