// The redeem screens as the player sees them.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/Onboarded.h"
#include "debug_panel/TestView.h"
#include "guide_rects.h"
#include "game/board/ConfigurationMgr.h"
#include "presenter/util/Util.h"
#include "redeem/RedeemDialog.h"
#include "redeem/RedeemGuideDialog.h"
#include "redeem/RedeemInfoDialog.h"
#include "redeem/RedeemInitMgr.h"
#include "redeem/RedeemItem.h"
#include "redeem/RedeemInputDialog.h"
#include "redeem/RedeemPresenter.h"
#include "redeem/RedeemShowEntry.h"
#include "redeem_fixture.h"
#include "reward/tips/BigTips.h"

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

// 50 diamonds reach the first diamond entry, not the second: a green and a grey button side by side.
TEST_F(RedeemScreens, TheCatalogueLooksAsDesigned) {
    RewardPresenter::Instance()->AddAtom(RewardItemType::Cash, 125000, 0, 0);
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

// With 37.5 diamonds and 62500 gold only the 50000-gold entry can be taken: every other button is
// grey, and a grey button's tap still says why instead of asking for the account.
TEST_F(RedeemScreens, AnEntryOutOfReachHasAGreyButtonWhoseTapSaysWhy) {
    auto catalogue = RedeemDialog::OpenDialog();
    t->Seconds(1.5);
    ui::GObject* outOfReach = nullptr;
    for (RedeemItem* item : catalogue->items()) {
        ui::GObject& button = *item->GetChild("btnRedeem");
        EXPECT_EQ(button.grayed(), item->showEntry().redeemId != 4) << item->showEntry().redeemId;
        const ui::Vector2 centre = button.LocalToGlobal({button.width() / 2, button.height() / 2});
        // The card of the selected game, on screen.
        ui::GObject* hit = ui::GRoot::inst()->HitTest(centre);
        while (hit && hit != &button) hit = hit->container();
        if (item->showEntry().redeemId == 3 && hit) outOfReach = &button;
    }
    Reward::BigTips::ClearBigTips();
    Tap(outOfReach);
    EXPECT_EQ(Showing<RedeemInputDialog>(), nullptr);
    ASSERT_EQ(Reward::BigTips::_bigTipsList().size(), 1u);
    EXPECT_EQ(Reward::BigTips::_bigTipsList().front().lock()->msg(), "Not enough diamonds");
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

// Every step of the tour, opened where the player meets it (the redeem button's on the board, the
// others over the catalogue): its hole is what its target draws, grown by the step's margin as far
// as the screen leaves room, and its tip stands beside the target, on the screen.
TEST_F(RedeemScreens, EachTourStepHolesItsTargetAndTipsBesideIt) {
    struct Case {
        int step;
        const char* target;  // a child of the catalogue; "" the redeem button, "*" the whole screen
        float margin;
        int firstCard, cards;  // the catalogue cards the target frames, if any
    };
    const Case cases[] = {{1001, "", 50, 0, 0},       {2001, "topList", 0, 0, 0},    {2002, "guide2", 0, 0, 1},
                          {2003, "guide3", 0, 1, 2}, {2004, "blockClose", 20, 0, 0}, {2005, "*", 0, 0, 0}};
    const engine::Rect screen{0, 0, 1080, 1920};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Master::SDialogManager::instance().CloseAllDialog();
        t->Seconds(1);
        RedeemPresenter::Instance()->SetguideId(c.step);
        if (c.step == RedeemGuideDialog::FirstStep) RedeemGuideDialog::OpenDialog(c.step);
        else RedeemDialog::OpenDialog();
        t->Seconds(1.5);
        auto tour = Showing<RedeemGuideDialog>();
        ASSERT_NE(tour, nullptr);
        ASSERT_EQ(tour->guideId(), c.step);
        ui::GComponent* catalogue = RedeemDialog::instance() ? RedeemDialog::instance()->contentPane().get() : nullptr;
        const engine::Rect target = c.target[0] == '*'    ? screen
                                    : c.target[0] == '\0' ? OnScreen(*RedeemInitMgr::redeemButton())
                                                          : OnScreen(*catalogue->GetChild(c.target));
        if (c.cards > 0) {
            const std::string list = "listBox-" + GameName(RedeemPresenter::Instance()->GetGameList()[1]) + ".list";
            ui::GComponent& cards = *catalogue->GetChildByPath(list)->asCom();
            cards.EnsureBoundsCorrect();
            const engine::Rect first = OnScreen(*cards.GetChildAt(c.firstCard));
            const engine::Rect last = OnScreen(*cards.GetChildAt(c.firstCard + c.cards - 1));
            EXPECT_TRUE(Near(target, {first.x, first.y, first.width, last.y + last.height - first.y}))
                << target << " frames the cards at " << first;
        }

        const engine::Rect hole = HoleOf(*tour->contentPane()->GetChild("mask")->asCom());
        const float margin = target.x - hole.x;
        EXPECT_TRUE(Near(hole, Grow(target, margin))) << hole << " around " << target;
        EXPECT_TRUE(Near(hole, hole.Intersect(screen))) << hole << " whole on the screen";
        EXPECT_LE(margin, c.margin + 1);
        const bool atEdge = std::abs(hole.x) < 1 || std::abs(hole.y) < 1 || std::abs(hole.x + hole.width - screen.width) < 1 ||
                            std::abs(hole.y + hole.height - screen.height) < 1;
        EXPECT_TRUE(margin > c.margin - 1 || atEdge) << "a margin is cut only by the screen's edge";

        ui::GObject& tips = *tour->contentPane()->GetChild("tips");
        EXPECT_EQ(tips.visible(), c.step != 2004);
        if (!tips.visible()) continue;
        const engine::Rect tip = OnScreen(tips);
        EXPECT_TRUE(Near(tip, tip.Intersect(screen))) << tip << " on the screen";
        // The last step's target is the whole screen: nothing can stand beside it.
        EXPECT_TRUE(c.step == 2005 || !Overlap(tip, target)) << tip << " covers " << target;
    }
}

}  // namespace
}  // namespace startup_test
