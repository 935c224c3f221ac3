// What survives a restart: the saved board, the waiting value and the player's progress.
#include "board_fixture.h"
#include "game/board/BoardMgr.h"
#include "game/board/DataMgr.h"
#include "game/board/GameMgr.h"
#include "presenter/dialog/SDialogManager.h"
#include "presenter/option/SDataManager.h"
#include "support/TestApp.h"

namespace {

using namespace board_test;

class BoardRestore : public ::testing::Test {
protected:
    app::BoardSessionOptions Here() {
        app::BoardSessionOptions options = Options();
        options.dataDir = data.path();
        return options;
    }
    RUVU::GameData& Saved(app::BoardSession& session) { return session.game().DataMgr->GameData->data; }
    // The award dialogs the shots opened are part of their action: closed, the action commits.
    static void CloseAwards(app::BoardSession& session) {
        auto& dialogs = Master::SDialogManager::instance();
        for (int frame = 0; frame < 600 && Master::SDataManager::CurrentAction(); ++frame) {
            dialogs.CloseAllDialog();
            session.app().Step();
        }
        ASSERT_FALSE(Master::SDataManager::CurrentAction());
    }
    testing_support::TempDir data{"board"};
};

// With the money features on, a new highest block raises the saved highest value.
TEST_F(BoardRestore, TheBoardAndTheProgressComeBack) {
    app::BoardSessionOptions options = Here();
    options.money = true;
    app::BoardSession session(options);
    session.Load(Board({{32, 16, 0, 0, 0}, {0, 8, 0, 0, 0}}), 8, 0);
    session.Shoot(1, 4);
    session.Shoot(3, 2);
    CloseAwards(session);
    const BoardValues before = session.Values();
    const RUVU::GameData progress = Saved(session);
    ASSERT_GT(progress.maxblockid, 16);

    session.Restart();
    EXPECT_EQ(Show(session.Values()), Show(before));
    EXPECT_EQ(Saved(session).maxblockid, progress.maxblockid);
    EXPECT_EQ(Saved(session).gamecount, progress.gamecount + 1);
    EXPECT_EQ(Saved(session).awardid, progress.awardid);
    EXPECT_EQ(Saved(session).blockawaditemid, progress.blockawaditemid);
    EXPECT_EQ(session.game().DataMgr->MainData.awardblockid, progress.awardid);
}

// Merges pending in a saved board resolve at start; the waiting block keeps its saved value.
TEST_F(BoardRestore, PendingMergesResolveAndTheSavedWaitingValueStays) {
    {
        app::BoardSession session(Here());
        session.Load(Board({{8, 0, 0, 0, 0}, {8, 0, 0, 0, 0}}), 1024, 0);
    }
    app::BoardSession session(Here());
    EXPECT_EQ(Show(session.Values()), Show(Board({{16, 0, 0, 0, 0}})));
    EXPECT_EQ(session.board().GetControlBlock()->GetBlockType(), 1024);
}

// Nothing pending: the chain ends at once, and a start is still no way to draw another waiting value.
TEST_F(BoardRestore, WithNothingPendingTheSavedWaitingValueStaysToo) {
    {
        app::BoardSession session(Here());
        session.Load(Board({{8, 0, 0, 0, 0}}), 1024, 0);
    }
    for (int start = 0; start < 3; ++start) {
        app::BoardSession session(Here());
        EXPECT_EQ(Show(session.Values()), Show(Board({{8, 0, 0, 0, 0}})));
        EXPECT_EQ(session.board().GetControlBlock()->GetBlockType(), 1024) << "start " << start;
    }
}

// A board saved as lost is replaced by an empty one.
TEST_F(BoardRestore, ALostBoardStartsEmpty) {
    {
        app::BoardSession session(Here());
        BoardValues board = Crowded();
        board[5][4] = 0;
        session.Load(board, 128, 0);
        ASSERT_TRUE(session.Shoot(4, 2).gameOver);
    }
    app::BoardSession session(Here());
    EXPECT_EQ(Show(session.Values()), Show(Board({})));
    EXPECT_FALSE(session.board().GetIsGameOver());
}

}  // namespace
