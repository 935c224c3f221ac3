// The end of a game and what follows it: the game-over test, revive and reset.
#include "game/board/BoardFrame.h"
#include "game/board/BoardMgr.h"
#include "game/board/DataMgr.h"
#include "game/board/EffectMgr.h"
#include "game/board/PropMgr.h"
#include "facade/QuarnSDK.h"
#include "sdk/track/SdkTrack.h"
#include "sdk/track/TrackConfig.h"

namespace RUVU {

// EndEliminate clears m_IsEliminate before calling this; otherwise the test would return at once.
void BoardMgr::GameOver() {
    // A lost game waits for its dialog's answer; it is not lost again.
    if (m_IsEliminate || m_IsGameOver || !m_ControlBlock) return;
    // The game is lost only when every cell of this row is filled and none matches the waiting
    // block. With an 8 waiting, one empty cell or one 8 in the row keeps it going.
    const int row = GameConfig::Row - 2;
    for (int column = 0; column < GameConfig::Column; ++column) {
        const BlockPtr& block = m_Blocks[row][column];
        if (!block || block->GetBlockType() == m_ControlBlock->GetBlockType()) return;
    }
    GameOverData& over = m_DataMgr->GameOverData;
    over.maxblockid = GetMaxBlock();
    Quarn::SdkTrack::Track512Commit(Quarn::TrackConfig::game_lose, std::to_string(over.maxblockid));
    Quarn::QuarnSDK::OpenGameOverView(over);
    // Blocks further game-over tests until ReviverGame or ResetGame clears it.
    m_IsGameOver = true;
}

// The board is busy while the rows clear: a shot then would land on a row about to go (and hang
// there), and a refused one would find the board still lost.
void BoardMgr::ReviverGame() {
    BeginAction();
    m_IsGameOver = false;
    m_IsEliminate = true;
    StartRoutine(ReviverRoutine());
}

// Clears the three lowest rows, block by block, leaving the waiting block in place.
engine::Routine BoardMgr::ReviverRoutine() {
    for (int row = GameConfig::Row - 1; row >= 1; --row) {
        if (row >= GameConfig::Row - 3) {
            for (int column = 0; column < GameConfig::Column; ++column) {
                BlockPtr block = m_Blocks[row][column];
                if (!block) continue;
                m_EffectMgr->ShowBlockEffect(block->GetLevel(), m_BlockPos[row][column]);
                block->RecycleSelf();
                m_Blocks[row][column] = nullptr;
                co_await engine::WaitForSeconds{0.05};
            }
        }
        co_await engine::WaitForSeconds{0.1};
    }
    m_IsEliminate = false;
    EndAction();
}

void BoardMgr::RecycleAll() {
    for (auto& row : m_Blocks)
        for (auto& block : row)
            if (block) {
                block->RecycleSelf();
                block = nullptr;
            }
    // Goes through pointers to the members so that the members themselves are emptied, not copies
    // of them.
    for (BlockPtr* block : {&m_ControlBlock, &m_ShadowBlock})
        if (*block) {
            (*block)->RecycleSelf();
            *block = nullptr;
        }
}

void BoardMgr::ResetGame() {
    m_Action.reset();
    m_IsEliminate = false;
    m_IsGameOver = false;
    m_PropMgr->SetIsProp(false);
    RecycleAll();
    GameData& saved = m_DataMgr->GameData->data;
    saved.gamecount += 1;
    m_BlockCount = 0;
    Quarn::SdkTrack::Track512Commit(Quarn::TrackConfig::game_start, saved.gamecount);
}

}  // namespace RUVU
