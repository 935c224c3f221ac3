// The three props the draw chooses between: random level-up, lightning and rainbow.
#include <algorithm>
#include <string>

#include "game/board/BoardFrame.h"
#include "game/board/BoardViews.h"
#include "game/board/ConfigurationMgr.h"
#include "game/board/EffectMgr.h"
#include "game/board/PropMgr.h"
#include "game/board/ResourceMgr.h"
#include "presenter/audio/SAudioManager.h"
#include "presenter/util/Util.h"
#include "sdk/track/SdkTrack.h"
#include "sdk/track/TrackConfig.h"

namespace RUVU {
namespace {

// Each kind leaves the pool as it starts, so a Redraw after it hands over only the kinds not yet
// tried.
void Forget(std::vector<PropType>& kinds, PropType kind) { std::erase(kinds, kind); }

}  // namespace

void PropMgr::RandomUplevelBlock() { frame::Start(RandomUplevelRoutine()); }

engine::Routine PropMgr::RandomUplevelRoutine() {
    using engine::WaitForSeconds;
    using Quarn::SdkTrack;
    using Quarn::TrackConfig;
    Forget(m_PropTypes, PropType::LevelUp);
    m_IsProp = true;
    LiftBoard();
    const engine::Vector3 start = TargetPos();
    // Read once, before the first raise, so the sweep below keeps to the blocks that had this
    // value at the start. On an empty board it matches no block and the routine raises nothing.
    const int64_t smallest = GetArrayMinNumber();
    PlayTarget(PropEnum::RandomUplevelEnum);
    co_await WaitForSeconds{1};
    StopTarget();

    BlockGrid& grid = *m_BlockArray;
    if (DoubleMaxBlock()) {
        // A small block is on the board: every block of the smallest value goes up, top rows first.
        for (int row = 0; row < GameConfig::Row; ++row)
            for (int column = 0; column < GameConfig::Column; ++column) {
                BlockPtr block = grid[row][column];
                // Cells that don't match cost no time: three matching blocks take 3 x 0.4 = 1.2 s,
                // however many cells lie between them.
                if (!block || block->GetBlockType() != smallest) continue;
                m_EffectMgr->ShowUpLevelEffect(start, block->GetRealPos(), nullptr);
                co_await WaitForSeconds{0.4};
                UpOne(*block);
            }
        // One event stands for the whole sweep and carries the value from before the raise; the
        // branches below send one per block, read after UpOne.
        SdkTrack::Track512Commit(TrackConfig::merge_upgrade, std::to_string(smallest));
    } else {
        std::vector<BlockPtr> candidates = GetMinBlock(grid, smallest);
        // A single smallest block needs no scoring; it gets a longer flight of 1 s.
        if (candidates.size() == 1) {
            BlockPtr block = candidates.front();
            m_EffectMgr->ShowUpLevelEffect(start, block->GetRealPos(), nullptr);
            co_await WaitForSeconds{1};
            UpOne(*block);
            SdkTrack::Track512Commit(TrackConfig::merge_upgrade, block->GetBlockType());
        } else {
            // All candidates are scored before the first is raised: SetIsolated reads the
            // neighbours' levels, so a raise in between would shift the scores of the blocks next
            // to it.
            for (const BlockPtr& block : candidates) {
                const Vector2Int cell = block->GetArrayPos();
                SetIsolated(cell.x, cell.y, *block, grid);
                Master::Util::LogDebug("prop_double_isolated: ", cell.x, cell.y, block->GetIsolated());
            }
            // Blocks that tie for the highest score are all raised, one after another.
            for (const BlockPtr& block : GetMaxIsolated(candidates)) {
                m_EffectMgr->ShowUpLevelEffect(start, block->GetRealPos(), nullptr);
                co_await WaitForSeconds{0.4};
                UpOne(*block);
                SdkTrack::Track512Commit(TrackConfig::merge_upgrade, block->GetBlockType());
            }
        }
    }
    co_await WaitForSeconds{0.3};
    // The blocks go back to their usual parent before the search for merges starts.
    LowerBoard();
    m_BoardMgr->SearchEliminate();
}

void PropMgr::ElimentLightBlock() { frame::Start(ElimentLightRoutine()); }

engine::Routine PropMgr::ElimentLightRoutine() {
    using engine::WaitForSeconds;
    Forget(m_PropTypes, PropType::ElimentLight);
    m_IsProp = true;
    LiftBoard();
    const engine::Vector3 start = TargetPos();
    BlockGrid& grid = *m_BlockArray;
    std::vector<BlockPtr> candidates = EliemtMaxBlock(grid);
    // With no candidates another kind has already been drawn, so the routine ends here and leaves
    // the board lifted instead of lowering it under that kind.
    if (EliemtMaxBlockPerfact(candidates)) co_return;
    PlayTarget(PropEnum::ElimentLightEnum);
    co_await WaitForSeconds{1};
    StopTarget();

    // Scores are complete before any block goes, because a removed neighbour would change the
    // scores of those beside it.
    for (const BlockPtr& block : candidates) {
        const Vector2Int cell = block->GetArrayPos();
        SetIsolated(cell.x, cell.y, *block, grid);
        Master::Util::LogDebug("prop_eliemt_isolated: ", cell.x, cell.y, block->GetIsolated());
    }
    for (const BlockPtr& block : GetMaxIsolated(candidates)) {
        m_EffectMgr->ShowLight(start, block->GetRealPos());
        block->HighLight();
        Master::SAudioManager::PlaySound(m_ResourceMgr->Light);
        co_await WaitForSeconds{0.4};
        // The cell is copied before the block is recycled, as it is still needed to empty the
        // grid; x is the row and y the column.
        const Vector2Int cell = block->GetArrayPos();
        block->RecycleSelf();
        grid[cell.x][cell.y] = nullptr;
        Quarn::SdkTrack::Track512Commit(Quarn::TrackConfig::merge_remove, block->GetBlockType());
    }
    LowerBoard();
    m_BoardMgr->BoardBlockDown();
    m_BoardMgr->ResetSearchArrayBlock();
    // Removal leaves gaps, so the search waits until after the drop. The level-up opens no gaps
    // and searches at once.
    co_await WaitForSeconds{GameConfig::WaitTime};
    m_BoardMgr->SearchEliminate();
}

void PropMgr::RainbowBlock() {
    m_IsProp = true;
    LiftBoard();
    BlockGrid& grid = *m_BlockArray;
    Forget(m_PropTypes, PropType::Rainbow);
    // Clears the marks of an earlier rainbow first: SetAffinity writes only to the columns' lowest
    // blocks, so the others keep the reset value.
    ResetBlockAffinity(grid);
    // Fewer than three columns to shoot into: another kind plays, on the board as it is lifted.
    if (!SetAffinity(MaxDownPos(), grid)) {
        Redraw();
        return;
    }
    PlayTarget(PropEnum::RainBowEnum);
    const BoardViews& views = BoardViews::instance();
    ui::GComponentPtr above = views.propComponent ? views.propComponent() : nullptr;
    // The rest of the move is handed to the board manager, with the component the board was lifted
    // onto or, without one, the blocks' usual parent.
    m_BoardMgr->RainBowBlock(TargetPos(), above ? above : m_BlockParent);
}

}  // namespace RUVU
