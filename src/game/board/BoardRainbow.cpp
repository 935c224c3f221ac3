// The rainbow prop's placement: a copy of each suitable column's lowest block is shot in below it.
#include "game/board/BoardFrame.h"
#include "game/board/BoardMgr.h"
#include "game/board/BoardViews.h"
#include "game/board/EffectMgr.h"
#include "sdk/track/SdkTrack.h"
#include "sdk/track/TrackConfig.h"

namespace RUVU {

void BoardMgr::RainBowBlock(engine::Vector3 start, ui::GComponentPtr parent) {
    StartRoutine(RainBowRoutine(start, std::move(parent)));
}

// The parameters are taken by value because the coroutine keeps its own copies across every wait,
// after the caller's objects may be gone.
engine::Routine BoardMgr::RainBowRoutine(engine::Vector3 start, ui::GComponentPtr parent) {
    using engine::WaitForSeconds;
    BeginAction();
    // Set before the first wait, so IsEliminate() already reports true while the trails fly.
    m_IsEliminate = true;
    // Shared with the trail callbacks, which fill it after the loop has moved on.
    auto made = std::make_shared<std::vector<BlockPtr>>();
    const int launch = GameConfig::Row - 1;
    for (int column = 0; column < GameConfig::Column; ++column) {
        BlockPtr chosen;
        // Scanning from the top stops at the first block with affinity 1; a column without one
        // gets no rainbow block.
        for (int row = 0; row < GameConfig::Row && !chosen; ++row) {
            const BlockPtr& block = m_Blocks[row][column];
            if (block && block->GetAffinity() == 1) chosen = block;
        }
        if (chosen) {
            const int64_t value = chosen->GetBlockType();
            const engine::Vector3 cell = m_BlockPos[launch][column];
            // The trail effect takes root-space points, so the cell's local position is converted.
            const engine::Vector2 end = m_BlockParent->LocalToGlobal({cell.x, cell.y});
            m_EffectMgr->ShowUpLevelEffect(start, {end.x, end.y, 0}, [this, made, parent, column, value] {
                BlockPtr rainbow = CreatTargetBlock({GameConfig::Row - 1, column}, value, BlockEnum::RainbowBlock);
                rainbow->SetParent(parent);
                rainbow->SetScale();
                made->push_back(rainbow);
                Quarn::SdkTrack::Track512Commit(Quarn::TrackConfig::merge_wild, value);
            });
        }
        co_await WaitForSeconds{0.1};
    }
    // Lets the last callback finish: column 4 starts at about 0.4 s, its block appears at 0.8 s,
    // and placement begins at 1.5 s.
    co_await WaitForSeconds{1};
    for (const BlockPtr& rainbow : *made) {
        const Vector2Int landing = SearchMoveTargetPos(rainbow->GetArrayPos(), m_Blocks);
        rainbow->MovePos(m_BlockPos[landing.x][landing.y]);
        rainbow->SetArrayPos(landing);
        m_Blocks[landing.x][landing.y] = rainbow;
    }
    SetBlockParent(m_BlockParent);
    BoardViews& views = BoardViews::instance();
    if (views.closeMask) views.closeMask();
    if (views.setTargetParent) views.setTargetParent(nullptr);
    // The hook is looked up again a frame later, in case it was replaced or cleared meanwhile.
    frame::After(1, [] {
        if (BoardViews::instance().stopProp) BoardViews::instance().stopProp();
    });
    co_await WaitForSeconds{GameConfig::RecycleTime};
    SearchEliminate();
}

}  // namespace RUVU
