// Shots the board refuses, the power bar, and when the game is lost.
#include "board_fixture.h"
#include "game/board/BoardMgr.h"
#include "game/board/GameMgr.h"
#include "game/board/InPutMgr.h"
#include "presenter/dialog/SDialogManager.h"

namespace {

using namespace board_test;

// Crowded() with column 4's lowest cell free: row 5 reads 4, 8, 16, 32 and the empty cell.
BoardValues OneCellLeft() {
    BoardValues board = Crowded();
    board[5][4] = 0;
    return board;
}

TEST(BoardRules, AShotUnderADifferentValueIsRefusedAndGainsNoPower) {
    auto results = Play(Crowded(), 128, {{0}}, 3);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].accepted);
    EXPECT_EQ(Show(results[0].board), Show(Crowded()));
    EXPECT_EQ(results[0].gamepower, 3);
    EXPECT_EQ(results[0].waiting, 128);
}

TEST(BoardRules, EveryAcceptedShotAddsAPowerPoint) {
    auto results = Play(Board({}), 2, {{0, 4}, {1, 8}, {2, 16}}, 4);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].gamepower, 5);
    EXPECT_EQ(results[1].gamepower, 6);
    EXPECT_EQ(results[2].gamepower, 7);
    EXPECT_EQ(results[2].waiting, 16);
}

struct LossCase {
    const char* name;
    int64_t shot;       // into column 4
    int64_t next;       // the value waiting afterwards
    bool lost;
};

void PrintTo(const LossCase& c, std::ostream* out) { *out << c.name; }

class BoardLoss : public ::testing::TestWithParam<LossCase> {};

TEST_P(BoardLoss, OnlyWhenRowFiveHoldsOtherValuesEverywhere) {
    const LossCase& c = GetParam();
    auto results = Play(OneCellLeft(), c.shot, {{4, c.next}, {0, c.next}});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].accepted);
    EXPECT_EQ(results[0].gameOver, c.lost);
    // Once lost, no column takes the waiting block.
    if (c.lost) {
        EXPECT_FALSE(results[1].accepted);
    }
}

// A saved board can be lost without its flag (the game ended between the last shot and the loss
// test): it is lost as soon as it is loaded.
TEST(BoardRules, ABoardLoadedLostIsLost) {
    auto results = Play(Crowded(), 1024, {{0}});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].accepted);
    EXPECT_TRUE(results[0].gameOver);
}

// The waiting block was replaced without a loss test (the test panel does that): the refused shot
// runs it, so the player is never left with a board that takes nothing and no game-over dialog.
TEST(BoardRules, ARefusedShotFindsALostBoard) {
    app::BoardSession session(Options());
    session.Load(Crowded(), 4, 0);
    session.board().CreatBlock(int64_t{1024});
    const app::ShotResult shot = session.Shoot(1);
    EXPECT_FALSE(shot.accepted);
    EXPECT_TRUE(shot.gameOver);
}

// No block stands under an empty cell of the playing rows: blocks stick to the top.
bool Whole(const BoardValues& board) {
    for (std::size_t row = 1; row < board.size(); ++row)
        for (std::size_t column = 0; column < board[row].size(); ++column)
            if (board[row][column] && !board[row - 1][column]) return false;
    return true;
}

// The revive clears the three lowest rows block by block. Shots at every frame of it, into every
// column in turn, neither land on a row about to go nor find the board still lost.
TEST(BoardRules, NoShotStartsWhileTheReviveClearsTheRows) {
    app::BoardSession session(Options());
    session.Load(Crowded(), 1024, 0);
    ASSERT_TRUE(session.board().GetIsGameOver());
    // The board revived with the game-over dialog and its dimming gone, so every tap reaches it.
    Master::SDialogManager::instance().CloseAllDialog();
    for (int frame = 0; frame < 30; ++frame) session.app().Step();
    session.board().ReviverGame();
    engine::Input& input = session.app().input();
    // The rows are clear after 0.7 s, and the revive is over at 1.1 s.
    for (int frame = 0; frame < 60; ++frame) {
        const engine::Vector2 at = session.game().InPutMgr->ColumnPoint(frame % 5);
        input.Inject({engine::InputEventType::TouchBegin, 0, at, {}, {}});
        input.Inject({engine::InputEventType::TouchEnd, 0, at, {}, {}});
        session.app().Step();
        ASSERT_TRUE(Whole(session.Values())) << "frame " << frame << Show(session.Values());
        ASSERT_FALSE(session.board().GetIsGameOver()) << "frame " << frame;
    }
    ASSERT_TRUE(session.Settle());
    BoardValues revived = Crowded();
    revived[4] = revived[5] = {};
    EXPECT_EQ(Show(session.Values()), Show(revived));
    EXPECT_EQ(session.board().GetBlockCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardLoss,
    ::testing::Values(LossCase{"RowFullOfOtherValues", 128, 2, true},
                      LossCase{"WaitingValueMatchesARowFiveCell", 128, 8, false},
                      LossCase{"WaitingValueMatchesTheShot", 128, 128, false},
                      // The shot merges up and leaves its cell empty.
                      LossCase{"RowFiveKeepsAnEmptyCell", 16, 2, false}),
    [](const ::testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

}  // namespace
