// The three-shot tutorial on the real board.
#include "board_fixture.h"
#include "game/board/BoardMgr.h"
#include "game/board/GameMgr.h"
#include "game/board/GuideMgr.h"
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
