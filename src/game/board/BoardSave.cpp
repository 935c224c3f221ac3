// The board in the saved record: what is written, what a start reads back, the test panel's board.
#include "game/board/BoardMgr.h"
#include "game/board/DataMgr.h"
#include "game/board/TestConfig.h"

namespace RUVU {

// Fills the board from `TestArray`, where 0 leaves a cell empty. `CreatBlock` comes last so that
// the loss test and the save see the complete board.
void BoardMgr::SetTestBoard() {
    ResetGame();
    m_IsEliminate = false;
    for (int i = 0; i < GameConfig::Row; ++i)
        for (int j = 0; j < GameConfig::Column; ++j)
            if (const int value = TestConfig::TestArray[i][j]) m_Blocks[i][j] = CreatTargetBlock({i, j}, value, BlockEnum::NormalBlock);
    CreatBlock();
}

void BoardMgr::SaveGameData() {
    GameData& saved = m_DataMgr->GameData->data;
    // Rebuilding the table with zeros clears what an earlier save left, and 0 stands for an empty
    // cell. Only values are written, so a rainbow block comes back as a normal one.
    saved.types.assign(GameConfig::Row, std::vector<int64_t>(GameConfig::Column, 0));
    for (int i = 0; i < GameConfig::Row; ++i)
        for (int j = 0; j < GameConfig::Column; ++j)
            if (m_Blocks[i][j]) saved.types[i][j] = m_Blocks[i][j]->GetBlockType();
    const MainData& main = m_DataMgr->MainData;
    // Both lists take the length of `topItemDatas`, which keeps the indexed writes below in range.
    saved.blockawaditemid.resize(main.topItemDatas.size());
    saved.topblockisreserve.resize(main.topItemDatas.size());
    for (std::size_t i = 0; i < main.topItemDatas.size(); ++i) {
        saved.blockawaditemid[i] = main.topItemDatas[i].blocklevel;
        saved.topblockisreserve[i] = main.topItemDatas[i].isreserve ? 1 : 0;
    }
    saved.awardid = main.awardblockid;
    // Between a reset and the next waiting block, the value that block will take.
    saved.controltype = m_ControlBlock ? m_ControlBlock->GetBlockType() : main.targetball;
    saved.gameover = m_IsGameOver;
    saved.gamepower = main.gamepower;
    m_DataMgr->GameData->SetDirty(true);
}

// Reads only cells that both the grid and the saved table have, so a table of another size is
// accepted. Zeros are skipped rather than cleared, so the grid should be empty beforehand. A saved
// 8 at `types[2][1]` becomes a normal block at {2,1}.
void BoardMgr::LoadGame() {
    const GameData& saved = m_DataMgr->GameData->data;
    for (int i = 0; i < GameConfig::Row && i < static_cast<int>(saved.types.size()); ++i)
        for (int j = 0; j < GameConfig::Column && j < static_cast<int>(saved.types[i].size()); ++j)
            if (const int64_t value = saved.types[i][j]) m_Blocks[i][j] = CreatTargetBlock({i, j}, value, BlockEnum::NormalBlock);
}

}  // namespace RUVU
