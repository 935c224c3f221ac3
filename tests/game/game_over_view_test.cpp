// The game-over dialog: the largest block of the lost board, the revive for the placement's video
// only, and the restart on an empty board.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "BoardGameTest.h"
#include "DialogTest.h"
#include "game/board/ConfigurationMgr.h"
#include "game/views/GameOverView.h"

namespace {

using board_game_test::BoardGameTest;
using dialog_test::Child;
using dialog_test::kShown;
using dialog_test::TapChild;
using RUVU::GameOverView;
using Quarn::SdkIdentify;

class GameOver : public BoardGameTest {
protected:
    // A full board, no two neighbours equal and none of row 5 equal to the waiting 2, with 256 as its
    // largest block; the game-over test then opens the dialog, and the dialog has popped in.
    void Lose() {
        Start();
        Open();
        app().Seconds(kShown);
    }
    void Open() {
        Settle();
        ASSERT_EQ(board().GetControlBlock()->GetBlockType(), 2);
        for (int row = 0; row < RUVU::GameConfig::Row - 1; ++row)
            for (int column = 0; column < RUVU::GameConfig::Column; ++column)
                Put(row, column, row == 0 && column == 0 ? 256 : int64_t{8} << ((row + column) % 4));
        board().GameOver();
        view = Master::SDialogManager::instance().GetDialog<GameOverView>();
        ASSERT_NE(view, nullptr);
    }
    int Blocks(int fromRow, int toRow) {
        int count = 0;
        for (int row = fromRow; row <= toRow; ++row)
            for (const RUVU::BlockPtr& block : board().GetBlockArray()[row]) count += block != nullptr;
        return count;
    }

    std::shared_ptr<GameOverView> view;
};

TEST_F(GameOver, ShowsTheLargestBlockOfTheLostBoard) {
    Lose();
    EXPECT_TRUE(board().GetIsGameOver());
    EXPECT_EQ(Child(*view, "_TargetBlock._Text")->text(), "256");
    // The image goes by level, and 256 is 2 to the 8th.
    EXPECT_EQ(Child(*view, "_TargetBlock._Img")->asLoader()->url(), game().ConfigurationMgr->GetImg(8));
    EXPECT_FALSE(Master::SPlayer::isRunning()) << "the board waits behind the dialog";
}

TEST_F(GameOver, TheReviveVideoClearsTheThreeLowestRowsAndCloses) {
    Lose();
    TapChild(app(), *view, "_GameOverBtn");
    app().Frames(2);
    EXPECT_FALSE(GameOverView::isShowing());
    EXPECT_FALSE(board().GetIsGameOver());
    app().Seconds(3);
    // Of the three lowest rows, 4 to 6, the last was empty already, so 10 of the 30 blocks go and
    // 20 stay.
    EXPECT_EQ(Blocks(4, 5), 0);
    EXPECT_EQ(Blocks(0, 3), 20) << "the upper rows stay";
    ASSERT_NE(board().GetControlBlock(), nullptr);
    EXPECT_EQ(board().GetControlBlock()->GetBlockType(), 2) << "the waiting block stays";
}

TEST_F(GameOver, AVideoForAnotherPlacementDoesNotRevive) {
    Lose();
    for (SdkIdentify other : {SdkIdentify::ji_0, SdkIdentify::ji_1, SdkIdentify::ji_2, SdkIdentify::ji_5})
        Quarn::AdSdkPresenter::Instance()->listener.EmitVideoAdReward(other);
    app().Seconds(3);
    EXPECT_TRUE(GameOverView::isShowing());
    EXPECT_TRUE(board().GetIsGameOver());
    EXPECT_EQ(Blocks(0, 5), 30);
}

TEST_F(GameOver, RestartGivesAnEmptyBoardAndAWaitingBlockOfTheNextValue) {
    Lose();
    // Differs from the waiting 2, so the new block shows that the restart took this value.
    data().MainData.targetball = 16;
    // Counted beforehand, as the start of the lost game may have been logged too.
    const std::size_t starts = Events("game_start").size();
    TapChild(app(), *view, "_btnNoThanks");
    app().Frames(2);
    EXPECT_FALSE(GameOverView::isShowing());
    EXPECT_FALSE(board().GetIsGameOver());
    EXPECT_EQ(Blocks(0, RUVU::GameConfig::Row - 1), 0);
    ASSERT_NE(board().GetControlBlock(), nullptr);
    EXPECT_EQ(board().GetControlBlock()->GetBlockType(), 16);
    EXPECT_EQ(Events("game_start").size(), starts + 1);
    EXPECT_FALSE(saved().gameover) << "the saved board is no longer lost";
}

// The buttons take a tap from the first frame the dialog looks ready: whole, opaque, at full size.
TEST_F(GameOver, TheDialogTakesATapAsSoonAsItLooksReady) {
    Start();
    app().Seconds(1);  // a button's first tap counts from the game's start
    Open();
    const ui::GComponent& content = *view->contentPane();
    for (int frame = 0; frame < 60 && (content.alpha() < 1 || std::abs(content.scaleX() - 1) > 0.01f); ++frame)
        app().Frames(1);
    ASSERT_EQ(content.alpha(), 1);
    TapChild(app(), *view, "_btnNoThanks");
    app().Frames(2);
    EXPECT_FALSE(GameOverView::isShowing());
    EXPECT_FALSE(board().GetIsGameOver());
}

TEST_F(GameOver, TheBackKeyLeavesTheChoiceToThePlayer) {
    Lose();
    app().Key("Escape");
    app().Seconds(1);
    EXPECT_TRUE(GameOverView::isShowing());
    EXPECT_EQ(Blocks(0, 5), 30);
}

TEST_F(GameOver, LooksAsDesigned) {
    Lose();
    app().Seconds(0.5);
    EXPECT_TRUE(app().MatchesScreenshot("game_over"));
}

}  // namespace
