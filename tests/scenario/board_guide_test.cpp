// The three-shot tutorial on the real board.
#include "board_fixture.h"
#include "game/board/BoardFrame.h"
#include "game/board/BoardMgr.h"
#include "game/board/GameMgr.h"
#include "game/board/GuideMgr.h"
#include "game/board/GuideView.h"
#include "game/board/InPutMgr.h"

namespace {

using namespace board_test;

// Every touch shoots into the step's column, wherever it lands: here always over column 0.
TEST(BoardGuide, ThreeShotsMakeASixteenThenPlayGoesOn) {
    app::BoardSession session(Options());
    session.Load(Board({{2, 8, 0, 0, 0}}), 4, 0);
    RUVU::GuideMgr& guide = *session.game().GuideMgr;
    guide.StartGuide();
    ASSERT_TRUE(guide.OpenGuide());
    EXPECT_EQ(Show(session.Values()), Show(Board({{0, 4, 0, 0, 0}})));

    const BoardValues steps[] = {Board({{0, 4, 0, 2, 0}}), Board({{0, 4, 0, 4, 0}}), Board({{0, 0, 16, 0, 0}})};
    for (const BoardValues& expected : steps) {
        const app::ShotResult shot = session.Shoot(0, std::nullopt);
        EXPECT_TRUE(shot.accepted);
        EXPECT_EQ(Show(shot.board), Show(expected));
    }
    EXPECT_FALSE(guide.OpenGuide());
    ASSERT_NE(session.board().GetControlBlock(), nullptr);
    // The last page stays over the board until it is tapped; then touches aim again.
    EXPECT_FALSE(session.Shoot(0).accepted);
    session.Touch({540, 100});
    const app::ShotResult after = session.Shoot(0);
    EXPECT_TRUE(after.accepted);
    EXPECT_NE(after.board[0][0], 0);
}

// Each step lifts the blocks of its value above the mask, each at its own cell: the 2 just shot
// reads as a 2 while the next one waits, not as an empty dimmed cell.
TEST(BoardGuide, EachStepShowsItsBlocksAboveTheMaskInTheirCells) {
    app::BoardSession session(Options());
    session.Load(Board({}), 2, 0);
    session.game().GuideMgr->StartGuide();
    const ui::GComponent& view = *RUVU::frame::Views()->GetView<RUVU::GuideView>(RUVU::UIConfig::GuideView).FairyComponent;
    const int mask = view.GetChildIndex(view.GetChild("_Mask").get());
    for (std::size_t step = 1; step < RUVU::GuideConfig::HighLight.size(); ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(session.Shoot(0).accepted);
        for (int frame = 0; frame < 60; ++frame) session.app().Step();  // the blocks' moves end
        int lifted = 0;
        for (int row = 0; row < RUVU::GameConfig::Row - 1; ++row)
            for (int column = 0; column < RUVU::GameConfig::Column; ++column) {
                const RUVU::BlockPtr& block = session.board().GetBlockArray()[row][column];
                if (!block || block->GetBlockType() != RUVU::GuideConfig::HighLight[step]) continue;
                ++lifted;
                ASSERT_EQ(block->component()->parent(), &view) << row << ", " << column;
                EXPECT_GT(view.GetChildIndex(block->component().get()), mask);
                EXPECT_EQ(block->GetPos(), session.board().GetArrayPos()[row][column]) << row << ", " << column;
            }
        EXPECT_EQ(lifted, step == 1 ? 1 : 2);
    }
}

TEST(BoardGuide, AStartWhileTheBoardIsBusyIsIgnored) {
    app::BoardSession session(Options());
    session.Load(Board({{8, 0, 0, 0, 0}}), 8, 0);
    session.Touch(session.game().InPutMgr->ColumnPoint(0));
    ASSERT_TRUE(session.board().IsEliminate());
    session.game().GuideMgr->StartGuide();
    EXPECT_FALSE(session.game().GuideMgr->OpenGuide());
    session.Settle();
    EXPECT_EQ(Show(session.Values()), Show(Board({{16, 0, 0, 0, 0}})));
}

}  // namespace
