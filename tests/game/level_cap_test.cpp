// Nothing the board does makes a block above level 30: a merge that would vanishes, however large
// its group, and a raise outside a merge stops at the cap. So no value overflows, and the record the
// board saves stays one the next start can read.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "app/BoardScenario.h"
#include "game/board/BoardMgr.h"
#include "game/board/DataMgr.h"
#include "game/board/GameConfig.h"
#include "game/board/GameData.h"
#include "game/board/GameMgr.h"

namespace {

using app::BoardValues;
using RUVU::GameConfig;

constexpr int64_t kTop = int64_t{1} << GameConfig::MaxLevel;

// Every playing row full of `value`, and `value` in the given cells of the launch row.
BoardValues FullOf(int64_t value, std::initializer_list<int> launchColumns) {
    BoardValues board{};
    for (int row = 0; row < GameConfig::Row - 1; ++row) board[row].fill(value);
    for (int column : launchColumns) board[GameConfig::Row - 1][column] = value;
    return board;
}

app::BoardSessionOptions Options() {
    app::BoardSessionOptions options;
    options.seed = 7;
    return options;
}

RUVU::GameData& Saved(app::BoardSession& session) { return session.game().DataMgr->GameData->data; }

// Blocks in the grid, those of value 0 included (they show as empty cells).
int BlocksOn(app::BoardSession& session) {
    int count = 0;
    for (const auto& row : session.board().GetBlockArray())
        for (const auto& block : row) count += block ? 1 : 0;
    return count;
}

// The shot waits in the launch row under a full board and merges with every block on it.
TEST(LevelCap, AGroupOfAnySizeAboveLevelThirtyVanishes) {
    const struct {
        int64_t value;
        std::initializer_list<int> launchColumns;   // the shot joins them in column 2
        int size;
    } cases[] = {
        {kTop, {0, 1}, 33}, {kTop, {0, 1, 3}, 34}, {kTop, {0, 1, 3, 4}, 35}, {kTop / 2, {0, 1, 3, 4}, 35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        app::BoardSession session(Options());
        session.Load(FullOf(c.value, c.launchColumns), c.value, 0);
        const app::ShotResult shot = session.Shoot(2, 2);
        EXPECT_TRUE(shot.accepted);
        EXPECT_EQ(shot.board, BoardValues{});
        EXPECT_EQ(BlocksOn(session), 0);
        EXPECT_EQ(shot.combo, 1);
        EXPECT_EQ(shot.maxBlockList, std::vector<int64_t>{0});
    }
}

// A board saved with such a group merges it in the start's own pass; the record saved after it is
// read whole by the next start.
TEST(LevelCap, ASavedGroupAboveLevelThirtyVanishesAtStartAndTheRecordStays) {
    app::BoardSession session(Options());
    session.Load(FullOf(kTop, {0, 1, 3, 4}), kTop, 0);
    Saved(session).maxblockid = kTop;
    session.Restart();
    ASSERT_TRUE(session.Settle());
    EXPECT_EQ(session.Values(), BoardValues{});
    session.Restart();
    EXPECT_EQ(Saved(session).maxblockid, kTop);
}

// Every block equal to the waiting block at level 30: the prop's double leaves it there.
TEST(LevelCap, TheSpecialDoubleOfAWaitingTopBlockKeepsIt) {
    app::BoardSession session(Options());
    BoardValues board{};
    board[0][0] = kTop;
    session.Load(board, kTop, 9);
    const app::ShotResult shot = session.Shoot(2, kTop);
    board[0][2] = kTop;
    EXPECT_EQ(shot.board, board);
    EXPECT_EQ(shot.gamepower, 0);
    EXPECT_EQ(shot.waiting, kTop);
    session.Restart();
    EXPECT_EQ(session.Values(), board);
    EXPECT_EQ(Saved(session).controltype, kTop);
}

}  // namespace
