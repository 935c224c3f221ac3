/*
 * Plays a fixed three-shot tutorial on the live board. StartGuide resets the board, places the
 * starting block and moves the touch area into the overlay; from then on m_Index selects the
 * step's value, forced column and lifted blocks. When a shot's chain ends, ElimentEnd advances
 * m_Index and either sets up the next shot or hands the board back to normal play. InPutMgr must
 * have built its column highlights first, since the hand takes its position from them.
 */
#include "game/board/GuideMgr.h"

#include "game/board/BoardFrame.h"
#include "game/board/DataMgr.h"
#include "game/board/GameMgr.h"
#include "game/board/GuideView.h"
#include "game/board/InPutMgr.h"
#include "game/board/PropMgr.h"

namespace RUVU {

const std::array<std::array<int, GameConfig::Column>, GameConfig::Row> GuideConfig::GuideArray = {{
    {0, 4, 0, 0, 0},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
}};

const std::vector<Vector2Int> GuideConfig::TheyCount = {{2, 3}, {2, 3}, {4, 2}};

// Read with the same m_Index as TheyCount, so both lists need the same length, and the limit of 2
// in ElimentEnd is their last index.
const std::vector<int> GuideConfig::HighLight = {0, 2, 4};

namespace {

GuideView& View() { return frame::Views()->GetView<GuideView>(UIConfig::GuideView); }

}  // namespace

void GuideMgr::_InitMgr() {
    GameMgr& game = *GameMgr::Current();
    m_BoardMgr = game.BoardMgr.get();
    m_DataMgr = game.DataMgr.get();
    m_InputMgr = game.InPutMgr.get();
    m_PropMgr = game.PropMgr.get();
    m_Blocks = &m_BoardMgr->GetBlockArray();
    m_OpenGuide = false;
    m_BlockParent = frame::Game()->GameRoot;
}

void GuideMgr::StartGuide() {
    if (m_BoardMgr->IsEliminate()) return;
    m_Index = 0;
    frame::Views()->OpenView<GuideView>(UIConfig::GuideView);
    GuideView& view = View();
    view.ResetView();
    m_GuidParent = view.FairyComponent;
    m_InputMgr->SetGuideParent(m_GuidParent);
    m_OpenGuide = true;
    m_BoardMgr->ResetGame();
    // InPutMgr takes no aim or shot while this is set, so it is cleared for the first step.
    m_BoardMgr->SetIsEliminate(false);
    InitGuide();
    CreatBlock();
    CreatHand();
}

Vector2Int GuideMgr::TheyCount() const { return GuideConfig::TheyCount[static_cast<std::size_t>(m_Index)]; }

void GuideMgr::InitGuide() {
    for (int row = 0; row < GameConfig::Row; ++row)
        for (int column = 0; column < GameConfig::Column; ++column)
            if (const int value = GuideConfig::GuideArray[row][column])
                (*m_Blocks)[row][column] = m_BoardMgr->CreatTargetBlock({row, column}, value, BlockEnum::NormalBlock);
}

void GuideMgr::CreatBlock() {
    const Vector2Int step = TheyCount();
    BlockPtr waiting = m_BoardMgr->CreatTargetBlock({GameConfig::Row - 1, step.y}, step.x, BlockEnum::NormalBlock);
    waiting->SetParent(m_GuidParent);
    m_BoardMgr->SetControlBlock(waiting);
    HighLightBlock();
}

// The blocks the step is about are drawn above the mask. One already there is left alone: moving
// it again would end its move, and the block just shot may still be on its way up.
void GuideMgr::HighLightBlock() {
    // Step 0 looks for 0, which InitGuide skips, so the starting 4 stays under the mask until step
    // 2 looks for 4.
    const int value = GuideConfig::HighLight[static_cast<std::size_t>(m_Index)];
    for (int column = 0; column < GameConfig::Column; ++column)
        for (int row = 0; row < GameConfig::Row; ++row) {
            const BlockPtr& block = (*m_Blocks)[row][column];
            if (block && block->GetBlockType() == value && block->component()->parent() != m_GuidParent.get())
                block->SetParent(m_GuidParent);
        }
}

void GuideMgr::CreatHand() {
    GuideView& view = View();
    view.ShowHand();
    view.ChangeHandPos(m_InputMgr->GetInputTargetBlock(TheyCount().y));
}

void GuideMgr::ElimentEnd() {
    m_Index += 1;
    View().NextGuid(m_Index);
    // The third call makes m_Index 3. NextGuid has already received it, and it goes back to 0
    // because the step lists have no entry 3.
    if (m_Index > 2) {
        m_Index = 0;
        m_BoardMgr->SetBlockParent(m_BlockParent);
        EndGuid();
        return;
    }
    CreatBlock();
    CreatHand();
}

// Once the flag is down InPutMgr follows the player's own column again. The overlay stays open
// here.
void GuideMgr::EndGuid() {
    m_OpenGuide = false;
    m_InputMgr->ResetInputArea();
    m_BoardMgr->CreatBlock();
}

}  // namespace RUVU
