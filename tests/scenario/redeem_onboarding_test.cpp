// A new player's first minutes with the money features on: choosing a game, the welcome gift, the
// guided tour through the catalogue and the board tutorial it ends in; none of it comes back.
#include <algorithm>
#include <cmath>

#include "game/board/DataMgr.h"
#include "game/board/GuideMgr.h"
#include "game/board/InPutMgr.h"
#include "redeem/RedeemDialog.h"
#include "redeem/RedeemGuideDialog.h"
#include "redeem/RedeemGuideRewardDialogs.h"
#include "redeem/RedeemInitMgr.h"
#include "redeem/RedeemPresenter.h"
#include "redeem/RedeemSelectGameDialog.h"
#include "redeem_fixture.h"
#include "reward/tips/BigTips.h"
#include "sdk/ab/CoreDataPresenter.h"

namespace startup_test {
namespace {

using namespace Redeem;
using Reward::RewardItemType;

class RedeemOnboarding : public RedeemScenario {
protected:
    RUVU::GameMgr& game() { return *RUVU::GameMgr::Current(); }
    int Tour() { return Showing<RedeemGuideDialog>() ? Showing<RedeemGuideDialog>()->guideId() : 0; }
    void Shoot() {
        const engine::Vector2 at = game().InPutMgr->ColumnPoint(0);
        t->Tap(at.x, at.y);
        for (int frame = 0; frame < 600 && game().BoardMgr->IsEliminate(); ++frame) t->Frames(1);
        t->Seconds(0.5);
    }
    std::vector<int64_t> TopRow() {
        std::vector<int64_t> row;
        for (const RUVU::BlockPtr& block : game().BoardMgr->GetBlockArray()[0]) row.push_back(block ? block->GetBlockType() : 0);
        return row;
    }
};

TEST_F(RedeemOnboarding, ANewPlayerIsLedFromChoosingAGameToTheBoardTutorial) {
    ASSERT_NO_FATAL_FAILURE(EnterGame());
    auto select = Showing<RedeemSelectGameDialog>();
    ASSERT_NE(select, nullptr);
    TapChild(*select, "tabBox.tab_ML");
    TapChild(*select, "btnSubmit", 1.5);
    EXPECT_TRUE(select->secondPhase());
    TapChild(*select, "noThanks", 1.5);
    EXPECT_EQ(RedeemPresenter::Instance()->GetGameList()[1], RedeemGameType::ML);

    auto gift = Showing<RedeemGuideRewardDialogs>();
    ASSERT_NE(gift, nullptr);
    const int64_t before = Atoms(RewardItemType::Cash);
    TapChild(*gift, "btnClaim", 1.5);
    const int64_t welcome = Quarn::CoreDataPresenter::GameCoreConfig()->miscelConfig.new_welfare_diamond;
    EXPECT_EQ(Atoms(RewardItemType::Cash) - before, welcome * 10000);

    ASSERT_EQ(Tour(), 1001);
    Tap(RedeemInitMgr::redeemButton(), 1.5);
    auto catalogue = Showing<RedeemDialog>();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(Tour(), 2001);
    TapChild(*catalogue, "topList");
    EXPECT_EQ(Tour(), 2002);
    TapChild(*catalogue, "guide2");
    EXPECT_EQ(Tour(), 2004);
    TapChild(*catalogue, "blockClose");
    EXPECT_EQ(Showing<RedeemDialog>(), nullptr);
    EXPECT_EQ(Tour(), 2005);
    t->Tap(540, 1000);
    t->Seconds(1);
    EXPECT_EQ(Showing<RedeemGuideDialog>(), nullptr);
    EXPECT_EQ(RedeemPresenter::Instance()->guideId(), RedeemGuideDialog::DoneStep);

    // The three forced shots, wherever the player touches: 2 and 2 into column 3, then a 4 into column 2.
    ASSERT_TRUE(game().GuideMgr->OpenGuide());
    for (int shot = 0; shot < 3; ++shot) Shoot();
    EXPECT_FALSE(game().GuideMgr->OpenGuide());
    EXPECT_EQ(TopRow(), (std::vector<int64_t>{0, 0, 16, 0, 0}));

    // Later starts go straight to the board, and the gift stays booked once.
    CloseDialogs();
    const int64_t after = Atoms(RewardItemType::Cash);
    Relaunch();
    ASSERT_NO_FATAL_FAILURE(EnterGame());
    t->Seconds(3);
    EXPECT_FALSE(Master::SDialogManager::instance().hasAnyDialog());
    EXPECT_EQ(Atoms(RewardItemType::Cash), after);
    EXPECT_TRUE(RedeemInitMgr::redeemButton()->visible());
}

// The first choice toggles; of the further games a third replaces the second, with a tip.
TEST_F(RedeemOnboarding, TheGameChoiceKeepsAtMostTwoFurtherGames) {
    ASSERT_NO_FATAL_FAILURE(EnterGame());
    auto select = Showing<RedeemSelectGameDialog>();
    ASSERT_NE(select, nullptr);
    TapChild(*select, "tabBox.tab_FF");
    TapChild(*select, "tabBox.tab_FF");
    EXPECT_EQ(select->firstSelectGame(), 0);
    EXPECT_FALSE(select->contentPane()->GetChild("btnSubmit")->touchable());
    TapChild(*select, "tabBox.tab_FF");
    TapChild(*select, "btnSubmit", 1.5);
    for (const char* tab : {"tabBox.tab_RB", "tabBox.tab_PM", "tabBox.tab_ML"}) TapChild(*select, tab, 0.6);
    EXPECT_EQ(select->pendingGames(), (std::array<int, 2>{3, 1}));
    ASSERT_FALSE(Reward::BigTips::_bigTipsList().empty());
    EXPECT_EQ(Reward::BigTips::_bigTipsList().back().lock()->msg(), "You can add at most two more games");
    TapChild(*select, "btnSubmit", 1.5);
    EXPECT_EQ(RedeemPresenter::Instance()->GetGameList(), (std::array<RedeemGameType, 3>{RedeemGameType::RB, RedeemGameType::FF, RedeemGameType::ML}));
    EXPECT_EQ(RedeemInitMgr::redeemButton()->visible(), true);
    EXPECT_NE(Showing<RedeemGuideRewardDialogs>(), nullptr);
}

// The chosen game swells in the middle and rises to the top of the dimmed, shrunk panel; the other
// games wait hidden in the middle, then spread out to the second phase's places.
TEST_F(RedeemOnboarding, TheSecondPhaseRaisesTheChosenGameAndSpreadsTheOthers) {
    ASSERT_NO_FATAL_FAILURE(EnterGame());
    auto select = Showing<RedeemSelectGameDialog>();
    ASSERT_NE(select, nullptr);
    ui::GComponent& content = *select->contentPane();
    ui::GComponent& box = *content.GetChild("tabBox")->asCom();
    ui::GObject& bg = *content.GetChild("bg");
    const float bgHeight = bg.height();
    TapChild(*select, "tabBox.tab_ML");
    Tap(content.GetChild("btnSubmit").get(), 0);
    t->Frames(1);
    ASSERT_TRUE(select->secondPhase());
    auto near = [](engine::Vector2 a, engine::Vector2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; };
    const engine::Vector2 centre{box.width() / 2, box.height() / 2};
    std::vector<ui::GObject*> others;
    for (int i = 0; i < box.numChildren(); ++i)
        if (box.GetChildAt(i)->name() != "tab_ML") others.push_back(box.GetChildAt(i).get());

    t->Seconds(0.4);
    ui::GObject& chosen = *box.GetChild("tab_ML");
    EXPECT_TRUE(near(chosen.xy(), centre));
    EXPECT_GT(chosen.scale().x, 1.2f);
    EXPECT_FLOAT_EQ(bg.alpha(), 0.3f);
    EXPECT_FLOAT_EQ(bg.height(), 0.9f * bgHeight);
    EXPECT_FLOAT_EQ(content.GetChild("m_title")->alpha(), 0.3f);
    for (ui::GObject* tab : others) {
        EXPECT_TRUE(near(tab->xy(), centre)) << tab->name();
        EXPECT_FLOAT_EQ(tab->alpha(), 0) << tab->name();
    }

    t->Seconds(1.2);
    const float top = box.GlobalToLocal(bg.LocalToGlobal({0, 0})).y + 0.05f * bgHeight - 15;
    EXPECT_TRUE(near(chosen.xy(), {box.width() / 2, top}));
    EXPECT_TRUE(near(chosen.scale(), {1.3f, 1.3f}));
    EXPECT_FALSE(chosen.touchable());
    EXPECT_FLOAT_EQ(bg.alpha(), 1);
    EXPECT_FLOAT_EQ(bg.height(), 0.9f * bgHeight);
    EXPECT_FLOAT_EQ(content.GetChild("m_title")->alpha(), 1);
    EXPECT_FLOAT_EQ(content.GetChild("m_info")->alpha(), 0);
    // The nine places less the middle one, the second and the eighth moved down to a third and two thirds.
    std::vector<std::pair<float, float>> places;
    const std::vector<std::pair<float, float>> expected = {{150, 150}, {150, 450}, {150, 750}, {450, 297}, {450, 594}, {750, 150}, {750, 450}, {750, 750}};
    for (ui::GObject* tab : others) {
        places.emplace_back(tab->x(), tab->y());
        EXPECT_TRUE(near(tab->scale(), {1, 1})) << tab->name();
        EXPECT_FLOAT_EQ(tab->alpha(), 1) << tab->name();
    }
    std::sort(places.begin(), places.end());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(places[i].first, expected[i].first, 0.01) << i;
        EXPECT_NEAR(places[i].second, expected[i].second, 0.01) << i;
    }
    // The first in the list takes the place nearest the top left.
    EXPECT_TRUE(near(box.GetChild("tab_FF")->xy(), {150, 150}));
}

// A tour stored before the catalogue's steps would point at the hidden redeem button under it while
// its way out is locked: inside the catalogue it resumes at the catalogue's first step.
TEST_F(RedeemOnboarding, AStoredEarlyTourResumesInsideTheCatalogue) {
    ASSERT_NO_FATAL_FAILURE(EnterGame());
    Master::SDialogManager::instance().CloseAllDialog();
    RedeemPresenter& redeem = *RedeemPresenter::Instance();
    redeem.SubmitSelection(RedeemGameType::FF);
    redeem.SetisReceiveGuideVal(true);
    redeem.SetguideId(1001);
    t->Seconds(1);
    auto catalogue = RedeemDialog::OpenDialog();
    t->Seconds(0.5);
    EXPECT_FALSE(catalogue->contentPane()->GetChild("blockClose")->touchable());
    t->Seconds(1.5);
    EXPECT_EQ(Tour(), 2001);
    EXPECT_TRUE(catalogue->contentPane()->GetChild("blockClose")->touchable());
}

}  // namespace
}  // namespace startup_test
