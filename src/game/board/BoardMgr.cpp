/*
 * Runs the board between the player's finger and the merge rules: it places the waiting block,
 * aims it, fires it and starts the search that follows. Row 0 is the top and row Row - 1 the
 * launch row, so a shot climbs its column towards smaller row numbers. A press moves the waiting
 * block and shows a shadow; a release puts the block into m_Blocks, makes the next waiting block
 * and hands over to SearchEliminate. m_IsEliminate turns input away until the chain ends. The
 * waiting block and the shadow stay outside m_Blocks, so searches and falls don't see them.
 */
#include "game/board/BoardMgr.h"

#include <algorithm>

#include "frame/event_sys/EventConfig.h"
#include "frame/utils/GameUtlis.h"
#include "game/board/BoardFrame.h"
#include "game/board/BoardViews.h"
#include "game/board/ConfigurationMgr.h"
#include "game/board/DataMgr.h"
#include "game/board/EffectMgr.h"
#include "game/board/GameMgr.h"
#include "game/board/GuideMgr.h"
#include "game/board/PropMgr.h"
#include "game/board/ResourceMgr.h"
#include "game/board/BlockAwardMgr.h"
#include "presenter/audio/SAudioManager.h"
#include "presenter/option/SDataManager.h"
#include "sdk/track/SdkTrack.h"
#include "sdk/track/TrackConfig.h"
#include "ui/GRoot.h"

namespace RUVU {

using KXBASE::EventConfig;
using KXBASE::PoolConfig;

void BoardMgr::_InitMgr() {
    m_IsEliminate = false;
    m_NormalPos = {GameConfig::Row - 1, 2};
    m_InputBlockData = InputBlockData{};
    m_Blocks = {};
    m_BlockPos = {};
    frame::Pool<KXBASE::BlockPool>(PoolConfig::BlockPool);
    frame::Pool<KXBASE::RainBowBlockPool>(PoolConfig::RainBowBlockPool);
    frame::Pool<KXBASE::HighLightPool>(PoolConfig::HighLightPool);
    m_BlockParent = frame::Game()->GameRoot;
    // The board keeps plain pointers to its sibling managers, which the running GameMgr owns, so
    // that GameMgr must already hold them all here.
    GameMgr& game = *GameMgr::Current();
    m_DataMgr = game.DataMgr.get();
    m_PropMgr = game.PropMgr.get();
    m_GuideMgr = game.GuideMgr.get();
    m_ConfigurationMgr = game.ConfigurationMgr.get();
    m_BlockAwardMgr = game.BlockAwardMgr.get();
    m_EffectMgr = game.EffectMgr.get();
    m_ResourceMgr = game.ResourceMgr.get();
    auto events = frame::Events();
    events->AddListionter(EventConfig::InputDownEvent, [this](KXBASE::IData* data) { InputDownEventHundler(data); });
    events->AddListionter(EventConfig::InputUpEvent, [this](KXBASE::IData* data) { InputUpEventHundler(data); });
    m_MaxBlockList.clear();
}

// A lost saved game is reset and then, like a first start, goes on to CreatBlock; a game still
// open is restored and returns early.
void BoardMgr::_StartMgr() {
    const ui::GRoot* root = ui::GRoot::inst();
    const float width = root ? root->width() : 1080;
    const float height = root ? root->height() : 1920;
    using C = GameConfig;
    // Blocks take their coordinates from this table, so it is filled before the first one is
    // created.
    for (int i = 0; i < C::Row; ++i)
        for (int j = 0; j < C::Column; ++j) m_BlockPos[i][j] = C::CellPosition(i, j, width, height);

    GameData& saved = m_DataMgr->GameData->data;
    if (!saved.types.empty()) {
        if (saved.controltype > 0) m_DataMgr->MainData.targetball = saved.controltype;
        if (saved.gameover) {
            // ResetGame raises gamecount and sends game_start itself; doing either here again
            // would count the game twice.
            ResetGame();
        } else {
            LoadGame();
            m_DataMgr->MainData.gamepower = saved.gamepower;
            saved.gamecount += 1;
            if (BoardViews::instance().openViews) BoardViews::instance().openViews(m_DataMgr->MainData);
            frame::Views()->OpenView<KXBASE::IFView>(UIConfig::EffectView);
            // The saved waiting block first: a start is no way to draw another one. Merges still
            // pending in a board saved mid-chain resolve now; the pass's end draws only the preview.
            PlaceWaitingBlock();
            SearchEliminate();
            Quarn::SdkTrack::Track512Commit(Quarn::TrackConfig::game_start, saved.gamecount);
            Master::SAudioManager::PlayMusic(m_ResourceMgr->BGM);
            return;
        }
    } else {
        saved.types.assign(C::Row, std::vector<int64_t>(C::Column, 0));
        saved.topblockisreserve.assign(4, 0);
        saved.blockawaditemid.assign(4, 0);
        // The first game of an install is a game start too, and the first game.
        saved.gamecount += 1;
        Quarn::SdkTrack::Track512Commit(Quarn::TrackConfig::game_start, saved.gamecount);
    }
    CreatBlock();
    Master::SAudioManager::PlayMusic(m_ResourceMgr->BGM);
}

void BoardMgr::_EndMgr() { SaveGameData(); }

BlockPtr BoardMgr::GetBlockArrayByID(Vector2Int cell, const BlockGrid& grid) {
    if (cell.x < 0 || cell.x >= GameConfig::Row || cell.y < 0 || cell.y >= GameConfig::Column) return nullptr;
    return grid[cell.x][cell.y];
}

// Climbs from `cell` while the cell above is empty, so a block never jumps over another. With rows
// 0 to 2 filled, a shot lands in row 3. The start cell itself is not tested. Each call also
// overwrites m_TargetBlockArray, which the shadow reads.
Vector2Int BoardMgr::SearchMoveTargetPos(Vector2Int cell, const BlockGrid& grid) {
    Vector2Int landing = cell;
    while (landing.x - 1 >= 0 && !grid[landing.x - 1][landing.y]) --landing.x;
    m_TargetBlockArray = landing;
    return landing;
}

// A full column still takes a shot of equal value: an 8 fired under an 8 stays in the launch row
// and, as a pair, merges into 16 in the upper cell. Without a waiting block nothing is refused.
bool BoardMgr::ColumnRefuses(int column) const {
    const BlockPtr& lowest = m_Blocks[GameConfig::Row - 2][column];
    return lowest && m_ControlBlock && lowest->GetBlockType() != m_ControlBlock->GetBlockType();
}

void BoardMgr::PlaceInLaunchRow(int column) {
    const Vector2Int launch{GameConfig::Row - 1, column};
    m_ControlBlock->SetPos(m_BlockPos[launch.x][launch.y]);
    m_ControlBlock->SetArrayPos(launch);
}

void BoardMgr::InputDownEventHundler(KXBASE::IData* data) {
    // Despite its name, true while the finger is down; ShadowRoutine reads it after its delay.
    m_UpHand = true;
    auto* input = dynamic_cast<InputBlockData*>(data);
    if (!input || !m_ControlBlock || m_IsEliminate || m_PropMgr->IsProp()) return;
    m_InputBlockData = *input;
    const int column = input->type;
    if (ColumnRefuses(column)) return;
    PlaceInLaunchRow(column);
    // Called for its side effect: m_TargetBlockArray tells ShadowRoutine where to move a shadow
    // that already exists.
    SearchMoveTargetPos({GameConfig::Row - 1, column}, m_Blocks);
    StartRoutine(ShadowRoutine());
}

engine::Routine BoardMgr::ShadowRoutine() {
    if (m_ShadowBlock) {
        m_ShadowBlock->SetPos(m_BlockPos[m_TargetBlockArray.x][m_TargetBlockArray.y]);
        co_return;
    }
    co_await engine::WaitForSeconds{0.2};
    // Things may have changed during the wait: the finger may be up, or the routine of another
    // press may have made the shadow first.
    if (!m_UpHand || m_ShadowBlock || !m_ControlBlock) co_return;
    const Vector2Int cell = m_ControlBlock->GetArrayPos();
    // With this cell filled the shot would stay in the launch row, where the waiting block already
    // stands.
    if (m_Blocks[GameConfig::Row - 2][cell.y]) co_return;
    // Made where the block would land, so a finger that has not moved since the press sees it too.
    const Vector2Int landing = SearchMoveTargetPos(cell, m_Blocks);
    m_ShadowBlock = CreatTargetBlock(landing, m_ControlBlock->GetBlockType(), BlockEnum::NormalBlock);
    m_ShadowBlock->OnAlpha();
}

void BoardMgr::InputUpEventHundler(KXBASE::IData* data) {
    // Cleared before any check, so a shadow still in its delay is dropped even when the shot is
    // refused.
    m_UpHand = false;
    auto* input = dynamic_cast<InputBlockData*>(data);
    if (!input || m_IsEliminate || m_PropMgr->IsProp() || !m_ControlBlock) return;
    const int column = input->type;
    // A board can come to take nothing without a loss test (a save cut short, a replaced waiting
    // block): the refusal runs it, so the player always gets the game-over dialog.
    if (ColumnRefuses(column)) {
        // Does nothing while at least one column can still take the waiting block.
        GameOver();
        return;
    }
    BeginAction();

    MainData& main = m_DataMgr->MainData;
    main.gamepower += 1;
    // Set before CreatBlock below, whose GameOver call then returns at once: the loss test waits
    // until the merges have made room.
    m_IsEliminate = true;
    m_InputBlockData = *input;
    Master::SAudioManager::PlaySound(m_ResourceMgr->ShootCube);
    PlaceInLaunchRow(column);
    m_Combo = 0;
    m_BlockCount += 1;
    if (m_BlockCount % 10 == 0)
        Quarn::SdkTrack::Track512Commit(Quarn::TrackConfig::c_emission, m_BlockCount,
                                        m_DataMgr->GameData->data.gamecount == 1 ? 1 : 2);

    BlockPtr shot = m_ControlBlock;
    const Vector2Int landing = SearchMoveTargetPos({GameConfig::Row - 1, column}, m_Blocks);
    shot->MovePos(m_BlockPos[landing.x][landing.y]);
    shot->SetArrayPos(landing);
    // The grid holds the landing cell at once, while the visual is still sliding; the search works
    // on the grid alone.
    m_Blocks[landing.x][landing.y] = shot;
    // A pair side by side merges into this cell if it is one of the two.
    m_ControlBlockArray = landing;
    // The passes of a chain only add to these records, so they are cleared once per shot.
    m_MaxBlockList.clear();
    m_IsNewBlock = false;
    m_IsRBlock = false;

    // The next waiting block comes before the pass: a shot that merges nothing ends its chain at once,
    // and that end draws the preview of the shot after, not the value waiting now.
    if (!m_GuideMgr->OpenGuide()) CreatBlock();
    SearchEliminate();
    if (m_ShadowBlock) {
        m_ShadowBlock->RecycleSelf();
        m_ShadowBlock = nullptr;
    }
}

void BoardMgr::ShowBusy() {
    if (m_ControlBlock) m_ControlBlock->ShakeHead();
}

void BoardMgr::CreatBlock() {
    PlaceWaitingBlock();
    GameOver();
    SaveGameData();
}

// Uses the value drawn earlier and draws none. The old pointer is overwritten without a recycle
// because, after a shot, that block lives on in the grid.
void BoardMgr::PlaceWaitingBlock() {
    const MainData& main = m_DataMgr->MainData;
    m_ControlBlock = CreatTargetBlock(m_NormalPos, main.targetball, main.blockEnum);
    m_ControlBlock->SetScale();
}

void BoardMgr::CreatBlock(int64_t value) {
    // Unlike a fired block, the one replaced here is not in the grid, so nothing else would give
    // its visual back.
    if (m_ControlBlock) m_ControlBlock->RecycleSelf();
    m_ControlBlock = CreatTargetBlock(m_NormalPos, value, m_DataMgr->MainData.blockEnum);
    SaveGameData();
}

// Only builds the block; the caller decides whether it enters m_Blocks, becomes the waiting block
// or serves as the shadow.
BlockPtr BoardMgr::CreatTargetBlock(Vector2Int cell, int64_t value, BlockEnum kind) {
    auto block = kind == BlockEnum::RainbowBlock ? std::make_shared<Block>(kind) : std::make_shared<Block>();
    block->SetParent(m_BlockParent);
    block->SetPos(m_BlockPos[cell.x][cell.y]);
    block->SetScale(engine::Vector3{GameConfig::Scale, GameConfig::Scale, 1});
    block->SetArrayPos(cell);
    block->SetType(value);
    block->SetPropType(kind);
    return block;
}

// Leaves out the launch row and returns at least 2, so an empty board still gives GetNextBlock a
// usable value.
int64_t BoardMgr::GetMaxBlock() const {
    int64_t best = 2;
    for (int i = 0; i < GameConfig::Row - 1; ++i)
        for (const BlockPtr& block : m_Blocks[i])
            if (block) best = std::max(best, block->GetBlockType());
    return best;
}

// Draws the value for the shot after the current one; the block already waiting keeps its own.
void BoardMgr::SetNextBlock() {
    MainData& main = m_DataMgr->MainData;
    main.targetball = m_ConfigurationMgr->GetNextBlock(GetMaxBlock());
    frame::Views()->RefreshView(UIConfig::MainView, &main);
}

int64_t BoardMgr::GetOldMaxBlockIndex() const {
    return KXBASE::GameUtlis::ExpToLog(m_DataMgr->GameData->data.maxblockid / 2);
}

// Leaving its container ends a block's move, so one still on its way to its cell sets off again.
void BoardMgr::SetBlockParent(const ui::GComponentPtr& container) {
    for (auto& row : m_Blocks)
        for (auto& block : row) {
            if (!block) continue;
            block->SetParent(container);
            const Vector2Int cell = block->GetArrayPos();
            if (!(block->GetPos() == m_BlockPos[cell.x][cell.y])) block->MovePos(m_BlockPos[cell.x][cell.y]);
        }
}

// SearchGroups passes over marked blocks, so a mark left behind would keep its block from starting
// a group.
void BoardMgr::ResetSearchArrayBlock() {
    for (auto& row : m_Blocks)
        for (auto& block : row)
            if (block) block->SetSearch(false);
}

int BoardMgr::StartRoutine(engine::Routine routine) { return frame::Start(std::move(routine)); }

// An action already held is kept, so the release of a shot and the SearchEliminate it calls share
// one.
void BoardMgr::BeginAction() {
    if (!m_Action) m_Action = Master::SDataManager::BeginAction();
}

// The tutorial's boards are not the player's game: the board before it stays saved.
void BoardMgr::EndAction() {
    if (!m_GuideMgr->OpenGuide()) SaveGameData();
    m_Action.reset();
}

}  // namespace RUVU
