// The shooter: which column a touch aims at, which touch is followed, and when a release shoots.
#include <algorithm>
#include <cmath>

#include "BoardGameTest.h"
#include "frame/event_sys/EventConfig.h"
#include "frame/event_sys/EventSys.h"

namespace {

using board_game_test::BoardGameTest;

class InputTest : public BoardGameTest {
protected:
    void SetUp() override {
        Start();
        auto events = KXBASE::SysManager::GetSys<KXBASE::EventSys>(KXBASE::SysEnum::EventSys);
        events->AddListionter(KXBASE::EventConfig::InputDownEvent, [this](KXBASE::IData* data) {
            aims.push_back(static_cast<RUVU::InputBlockData*>(data)->type);
        });
    }
    std::vector<int> aims;  // the column of every aiming event
};

// The five touch ranges are the drawn columns, from 60 and 190 wide; both ends count and a shared
// edge goes to the later column. x = 660 is inside column 3's cell.
TEST_F(InputTest, ATouchAimsAtTheColumnUnderIt) {
    const struct {
        float x;
        int column;
    } cases[] = {{0, 0}, {60, 0}, {249, 0}, {250, 1}, {440, 2}, {660, 3}, {819, 3}, {820, 4}, {1079, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        app().Press(c.x, 960);
        EXPECT_EQ(input().selectID(), c.column);
        EXPECT_TRUE(input().inputBlocks()[c.column]->selected());
        app().Move(c.x, 700);
        app().Release(c.x, 700);
        Settle();
        for (const auto& highlight : input().inputBlocks()) EXPECT_FALSE(highlight->selected());
    }
}

// Each highlight's top-left corner is the corner of its column's top cell, so it covers that column only.
TEST_F(InputTest, AHighlightCoversExactlyItsColumn) {
    const float half = RUVU::GameConfig::Distance / 2;
    for (int column = 0; column < RUVU::GameConfig::Column; ++column) {
        SCOPED_TRACE(column);
        const engine::Vector3 cell = board().GetArrayPos()[0][column];
        const engine::Vector3 corner = input().inputBlocks()[column]->GetPosition();
        EXPECT_FLOAT_EQ(corner.x, cell.x - half);
        EXPECT_FLOAT_EQ(corner.y, cell.y - half);
    }
}

TEST_F(InputTest, EveryMoveAimsAgainAtTheSameColumn) {
    app().Press(400, 960);
    app().Move(410, 900);
    app().Move(420, 800);
    EXPECT_EQ(aims, (std::vector<int>{1, 1, 1}));
}

TEST_F(InputTest, ASecondFingerIsIgnoredWhileTheFirstIsDown) {
    app().Press(400, 960, 1);
    app().Press(1000, 960, 2);
    app().Move(1000, 900, 2);
    EXPECT_EQ(input().selectID(), 1);
    app().Release(1000, 900, 2);
    EXPECT_EQ(board().GetBlockCount(), 0);
    app().Release(400, 960, 1);
    Settle();
    EXPECT_EQ(board().GetBlockCount(), 1);
    EXPECT_NE(board().GetBlockArray()[0][1], nullptr);
}

// The board is busy with the first shot's merge: a touch in that time neither aims nor shoots,
// and nothing is left over to shoot once the board is free.
TEST_F(InputTest, AReleaseWhileTheBoardIsBusyDoesNotShoot) {
    Put(0, 2, board().GetControlBlock()->GetBlockType());
    const engine::Vector2 column = input().ColumnPoint(2);
    app().Tap(column.x, column.y);
    ASSERT_TRUE(board().IsEliminate());
    app().Tap(400, 960);
    ASSERT_TRUE(board().IsEliminate());
    Settle();
    EXPECT_EQ(board().GetBlockCount(), 1);
    EXPECT_EQ(board().GetBlockArray()[0][1], nullptr);
}

// That release is not silent: the waiting block shakes its head, then stands straight again.
TEST_F(InputTest, AReleaseTheBusyBoardCannotTakeShakesTheWaitingBlock) {
    Put(0, 2, board().GetControlBlock()->GetBlockType());
    const engine::Vector2 column = input().ColumnPoint(2);
    app().Tap(column.x, column.y);
    ASSERT_TRUE(board().IsEliminate());
    const RUVU::BlockPtr waiting = board().GetControlBlock();
    float turned = 0;
    app().Tap(400, 960);
    for (int frame = 0; frame < 30; ++frame) {
        turned = std::max(turned, std::abs(waiting->component()->rotation()));
        app().Frames(1);
    }
    EXPECT_GE(turned, 8);
    EXPECT_EQ(waiting->component()->rotation(), 0);
    Settle();
    EXPECT_EQ(board().GetBlockCount(), 1);
}

// Held still after the press, the finger is shown where the block will land.
TEST_F(InputTest, APressShowsTheLandingCellWithoutAMove) {
    Put(0, 1, 1024);
    const engine::Vector2 column = input().ColumnPoint(1);
    app().Press(column.x, column.y);
    app().Seconds(0.3);
    const RUVU::BlockPtr& shadow = board().GetShadowBlock();
    ASSERT_NE(shadow, nullptr);
    const engine::Vector3 landing = board().GetArrayPos()[1][1];
    EXPECT_FLOAT_EQ(shadow->GetPos().x, landing.x);
    EXPECT_FLOAT_EQ(shadow->GetPos().y, landing.y);
    app().Release(column.x, column.y);
    Settle();
    EXPECT_EQ(board().GetShadowBlock(), nullptr);
    EXPECT_NE(board().GetBlockArray()[1][1], nullptr);
}

// A touch that began while the board was busy is still followed: released once the board is free,
// it shoots into the column aimed at last, not the one under the finger.
TEST_F(InputTest, ATouchBegunWhileBusyShootsTheLastColumnOnceFree) {
    Put(0, 2, board().GetControlBlock()->GetBlockType());
    const engine::Vector2 column = input().ColumnPoint(2);
    app().Tap(column.x, column.y);
    app().Press(1000, 960);
    Settle();
    app().Release(1000, 960);
    Settle();
    EXPECT_EQ(board().GetBlockCount(), 2);
    EXPECT_NE(board().GetBlockArray()[1][2], nullptr);
    EXPECT_EQ(board().GetBlockArray()[0][4], nullptr);
}

}  // namespace
