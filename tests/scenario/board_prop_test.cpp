// The props: the tenth power point releases one at the end of its shot's chain; each acts on the
// board or hands over to another kind.
#include "board_fixture.h"
#include "game/board/BoardMgr.h"
#include "game/board/ConfigurationMgr.h"
#include "game/board/GameMgr.h"
#include "game/board/PropMgr.h"
#include "sdk/ab/CoreDataPresenter.h"

namespace {

using namespace board_test;

TEST(BoardProp, TheNinthPointReleasesNothing) {
    auto results = Play(Board({{8, 0, 0, 0, 0}}), 8, {{2, 4}}, 8);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].gamepower, 9);
    EXPECT_EQ(results[0].waiting, 4);
}

// Every block equal (the shot included): the waiting block goes up one level instead.
TEST(BoardProp, EqualValuesGetTheSpecialDoubleOfTheWaitingBlock) {
    auto results = Play(Board({{8, 0, 0, 0, 0}}), 8, {{2, 4}}, 9);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(Show(results[0].board), Show(Board({{8, 0, 8, 0, 0}})));
    EXPECT_EQ(results[0].waiting, 8);
    EXPECT_EQ(results[0].gamepower, 0);
}

// One block per column, all in row 0: the lightning finds only columns' lowest blocks and the
// rainbow no column to shoot under, so whatever the draw, the level-up acts.
TEST(BoardProp, LevelUpDoublesEverySmallestBlockAtOrBelowItsThreshold) {
    app::BoardSession session(Options());
    ASSERT_GE(session.game().ConfigurationMgr->DoubleMaxBlock(16), 2);
    session.Load(Board({{4, 2, 8, 0, 16}}), 2, 9);
    app::ShotResult shot = session.Shoot(3, 32);
    // Both 2s become 4s; the 4 and 4 side by side then merge into the left one.
    EXPECT_EQ(Show(shot.board), Show(Board({{8, 0, 8, 4, 16}})));
    EXPECT_EQ(shot.gamepower, 0);
    EXPECT_EQ(shot.combo, 1);
}

TEST(BoardProp, LevelUpDoublesOnlyTheMostIsolatedSmallestBlocksOtherwise) {
    app::BoardSession session(Options());
    ASSERT_LT(session.game().ConfigurationMgr->DoubleMaxBlock(256), 32);
    ASSERT_GT(Quarn::CoreDataPresenter::GameCoreConfig()->miscelConfig.isolated_a, 0);
    session.Load(Board({{64, 32, 128, 0, 256}}), 32, 9);
    app::ShotResult shot = session.Shoot(3);
    // The 32 between 128 and 256 blocks larger neighbours than the one between 64 and 128.
    EXPECT_EQ(Show(shot.board), Show(Board({{64, 32, 128, 64, 256}})));
}

// The level-up closes the prop's mask and nothing merges after it: the mask is still fading out
// when the next shot comes, and must not take that touch.
TEST(BoardProp, TheShotRightAfterAPropIsTaken) {
    app::BoardSession session(Options());
    session.Load(Board({{64, 32, 128, 0, 256}}), 32, 9);
    ASSERT_EQ(Show(session.Shoot(3, 4).board), Show(Board({{64, 32, 128, 64, 256}})));
    EXPECT_TRUE(session.Shoot(0).accepted);
}

class BoardPropKind : public ::testing::Test {
protected:
    void Play(int kind, const BoardValues& board) {
        session.Load(board, 2, 0);
        session.game().PropMgr->PlayProp(kind);
        ASSERT_TRUE(session.Settle());
    }
    RUVU::ConfigurationMgr& tables() { return *session.game().ConfigurationMgr; }
    app::BoardSession session{Options()};
};

TEST_F(BoardPropKind, LightningNeverTakesAColumnsLowestBlockNorOneAboveItsThreshold) {
    const int64_t threshold = tables().ElientMaxBlock(1024);
    ASSERT_GE(threshold, 8);
    ASSERT_LT(threshold, 1024);
    // Small blocks everywhere, but only the 4 is above another block of its column.
    Play(1, Board({{4, 2, 1024, 8, 0}, {64, 0, 128, 0, 0}}));
    EXPECT_EQ(Show(session.Values()), Show(Board({{64, 2, 1024, 8, 0}, {0, 0, 128, 0, 0}})));
}

TEST_F(BoardPropKind, RainbowShootsACopyUnderEverySuitableColumn) {
    ASSERT_GT(tables().RainBowMaxBlock(64), 8);
    Play(2, Board({{16, 32, 64, 2, 0}, {4, 8, 2, 0, 0}}));
    EXPECT_EQ(Show(session.Values()), Show(Board({{16, 32, 64, 2, 0}, {8, 16, 4, 0, 0}})));
    EXPECT_EQ(session.board().GetCombo(), 3);
}

// Two columns suit the rainbow: it hands over; the lightning has nothing small enough above a
// column's lowest block, so the level-up doubles the 4, which then merges with the 8.
TEST_F(BoardPropKind, RainbowNeedsThreeColumnsAndHandsOverOtherwise) {
    ASSERT_GT(tables().RainBowMaxBlock(1024), 8);
    ASSERT_LT(tables().ElientMaxBlock(1024), 512);
    ASSERT_GE(tables().DoubleMaxBlock(1024), 4);
    Play(2, Board({{512, 1024, 0, 0, 0}, {4, 8, 0, 0, 0}}));
    EXPECT_EQ(Show(session.Values()), Show(Board({{512, 1024, 0, 0, 0}, {16, 0, 0, 0, 0}})));
}

}  // namespace
