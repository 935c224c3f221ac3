// The board readings the props decide by: isolation scores, rainbow suitability, columns' lowest
// blocks.
#include <cmath>

#include "BoardGameTest.h"
#include "game/board/ConfigurationMgr.h"

namespace {

using board_game_test::BoardGameTest;

class PropScore : public BoardGameTest {
protected:
    void SetUp() override {
        Start();
        board().GetControlBlock()->RecycleSelf();
        board().SetControlBlock(nullptr);
    }
    RUVU::PropMgr& props() { return *game().PropMgr; }
    const Quarn::MiscelConfig& miscel() { return Quarn::CoreDataPresenter::GameCoreConfig()->miscelConfig; }
    double Isolation(int row, int column) {
        auto& block = *board().GetBlockArray()[row][column];
        props().SetIsolated(row, column, block, board().GetBlockArray());
        return block.GetIsolated();
    }
};

// Larger neighbours, walls and height all raise the score; the row divides it.
TEST_F(PropScore, IsolationWeighsNeighboursWallsAndHeight) {
    Put(0, 0, 2);
    Put(1, 0, 16);
    Put(0, 1, 8);
    Put(1, 2, 2);
    Put(2, 2, 4);
    Put(1, 1, 32);
    const double a = miscel().isolated_a, b = miscel().isolated_b;
    const float line = static_cast<float>(miscel().row_line);
    // (0, 0): walls above and left; 16 below (+3 levels) and 8 right (+2).
    EXPECT_FLOAT_EQ(Isolation(0, 0), static_cast<float>(5 * 2 * a + 2 * b));
    // (1, 2): 4 below (+1), nothing above, nothing right, 32 left (+4); no wall; row 1 divides by 2^line.
    EXPECT_FLOAT_EQ(Isolation(1, 2), static_cast<float>(5 * 2 * a) / std::pow(2.f, line));
}

TEST_F(PropScore, TheRainbowSuitsALowestBlockUnderAGreaterOneAndBelowItsThreshold) {
    const int64_t threshold = game().ConfigurationMgr->RainBowMaxBlock(1024);
    ASSERT_GT(threshold, 8);
    Put(0, 0, 1024);
    Put(0, 1, 8);
    Put(0, 2, 64);
    Put(1, 2, 8);
    Put(0, 3, 8);
    Put(1, 3, 8);
    Put(0, 4, 4 * threshold);
    Put(1, 4, threshold);
    const auto& grid = board().GetBlockArray();
    EXPECT_EQ(props().ColArray(grid, *grid[0][1]), 0);  // in the top row
    EXPECT_EQ(props().ColArray(grid, *grid[1][2]), 1);
    EXPECT_EQ(props().ColArray(grid, *grid[1][3]), 0);  // the block above is not greater
    EXPECT_EQ(props().ColArray(grid, *grid[1][4]), 0);  // not below the threshold
}

TEST_F(PropScore, AColumnsLowestBlockIsFoundFromRowFiveUp) {
    Put(0, 0, 2);
    Put(1, 0, 4);
    Put(0, 2, 8);
    Put(6, 3, 16);  // the launch row does not count
    const auto lowest = props().MaxDownPos();
    ASSERT_EQ(lowest.size(), 2u);
    EXPECT_EQ(lowest[0]->GetBlockType(), 4);
    EXPECT_EQ(lowest[1]->GetBlockType(), 8);
}

TEST_F(PropScore, AnEmptyBoardCountsAsAllTheSame) {
    EXPECT_TRUE(props().AllBlockIsSame());
    Put(3, 3, 8);
    Put(0, 1, 8);
    EXPECT_TRUE(props().AllBlockIsSame());
    Put(0, 4, 16);
    EXPECT_FALSE(props().AllBlockIsSame());
}

}  // namespace
