// The merge rules: group search, merge cell, merge, fall, chains and the end of a chain.
#include <algorithm>

#include "frame/event_sys/EventConfig.h"
#include "game/board/BlockAwardMgr.h"
#include "game/board/BoardFrame.h"
#include "game/board/BoardMgr.h"
#include "game/board/DataMgr.h"
#include "game/board/EffectMgr.h"
#include "game/board/GuideMgr.h"
#include "game/board/PropMgr.h"
#include "game/board/ResourceMgr.h"
#include "presenter/audio/SAudioManager.h"
#include "presenter/audio/SVibrationManager.h"
#include "presenter/util/Util.h"

namespace RUVU {
namespace {

// Divides and rounds to nearest, with a remainder of two or more rounding up.
int MeanIndex(int sum, int count) { return sum / count + (sum % count >= 2 ? 1 : 0); }

}  // namespace

void BoardMgr::SearchEliminate() {
    BeginAction();
    m_IsEliminate = true;
    StartRoutine(SearchEliminateRoutine());
}

engine::Routine BoardMgr::SearchEliminateRoutine() {
    using engine::WaitForSeconds;
    for (;;) {
        std::vector<Group> groups = SearchGroups();
        if (groups.empty()) {
            if (m_GuideMgr->OpenGuide() || m_DataMgr->MainData.gamepower < GameConfig::PowerSliderMax)
                StartRoutine(EndEliminate());
            else if (!m_IsGameOver)
                frame::Events()->TriggerEvent(KXBASE::EventConfig::FullPowerEvent);
            co_return;
        }
        m_Combo += static_cast<int>(groups.size());
        co_await WaitForSeconds{GameConfig::WaitTime};

        auto raised = std::make_shared<bool>(false);
        StartRoutine(EliminateBlock(std::move(groups), m_ControlBlock, raised));
        co_await WaitForSeconds{GameConfig::WaitTime};

        BoardBlockDown();
        frame::Views()->RefreshView(UIConfig::MainView, &m_DataMgr->MainData);
        co_await WaitForSeconds{GameConfig::WaitTime};

        // The next search sees the merged blocks' new values, however long a large group takes to slide in.
        engine::WaitUntil shown{[raised] { return *raised; }};
        co_await std::move(shown);
    }
}

// Row by row from the top, left to right; a block alone is no group.
std::vector<BoardMgr::Group> BoardMgr::SearchGroups() {
    std::vector<Group> groups;
    for (auto& row : m_Blocks)
        for (BlockPtr& block : row) {
            if (!block || block->GetSearch()) continue;
            block->SetSearch(true);
            block->SetUpNode(nullptr);
            Group group{block};
            BreadthSearchBlock(*block, m_Blocks, group);
            if (group.size() >= 2) groups.push_back(std::move(group));
            else block->SetSearch(false);
        }
    return groups;
}

// Depth first through equal values: left, below, right, above; each block found records the
// block it was reached from.
void BoardMgr::BreadthSearchBlock(Block& block, const BlockGrid& grid, Group& group) {
    static constexpr Vector2Int kSteps[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const Vector2Int cell = block.GetArrayPos();
    for (Vector2Int step : kSteps) {
        BlockPtr next = GetBlockArrayByID({cell.x + step.x, cell.y + step.y}, grid);
        if (!next || next->GetBlockType() != block.GetBlockType() || next->GetSearch()) continue;
        if (std::find(group.begin(), group.end(), next) != group.end()) continue;
        next->SetSearch(true);
        next->SetUpNode(&block);
        group.push_back(next);
        BreadthSearchBlock(*next, grid, group);
    }
}

Vector2Int BoardMgr::SearchCombineTarget(const Group& group) {
    if (group.size() < 2) return {0, 0};
    if (group.size() >= 3) return GetMidPos(group);
    const Vector2Int first = group[0]->GetArrayPos();
    const Vector2Int second = group[1]->GetArrayPos();
    if (first.x != second.x) return first.x < second.x ? first : second;
    // A pair side by side merges where the last block was placed, else into the first one found.
    if (m_ControlBlockArray == first || m_ControlBlockArray == second) return m_ControlBlockArray;
    return first;
}

// The mean column; for three blocks the mean row, for more the topmost member in that column.
Vector2Int BoardMgr::GetMidPos(const Group& group) {
    const int count = static_cast<int>(group.size());
    int rows = 0, columns = 0;
    for (const BlockPtr& block : group) {
        rows += block->GetArrayPos().x;
        columns += block->GetArrayPos().y;
        block->SetSearch(false);
    }
    const int column = MeanIndex(columns, count);
    if (count == 3) return {MeanIndex(rows, count), column};
    int row = GameConfig::Row;
    for (const BlockPtr& block : group)
        if (block->GetArrayPos().y == column) row = std::min(row, block->GetArrayPos().x);
    return {row, column};
}

engine::Routine BoardMgr::EliminateBlock(std::vector<Group> groups, BlockPtr /*target*/, std::shared_ptr<bool> raised) {
    struct Made {
        BlockPtr block;
        int size;
    };
    std::vector<Made> made;
    std::vector<MergeGroupTrace> traces;
    int64_t passMax = 0;
    std::size_t largest = 0;
    for (const Group& found : groups) {
        MergeGroupTrace trace;
        for (const BlockPtr& block : found) trace.cells.push_back(block->GetArrayPos());
        const Vector2Int cell = SearchCombineTarget(found);
        for (const BlockPtr& block : found) block->SetSearch(false);
        trace.target = cell;
        BlockPtr root = m_Blocks[cell.x][cell.y];
        if (!root) {
            *raised = true;
            co_return;
        }
        // Searched again from the merge cell, every member's chain of links leads there.
        root->SetUpNode(nullptr);
        Group group{root};
        BreadthSearchBlock(*root, m_Blocks, group);
        const int size = static_cast<int>(group.size());
        largest = std::max(largest, group.size());
        for (const BlockPtr& member : group) {
            if (member == root) continue;
            std::vector<engine::Vector3> path;
            for (const Block* node = member.get(); node; node = node->GetUpNode()) {
                const Vector2Int at = node->GetArrayPos();
                path.push_back(m_BlockPos[at.x][at.y]);
            }
            const Vector2Int at = member->GetArrayPos();
            m_Blocks[at.x][at.y] = nullptr;
            member->SetSearch(false);
            member->RecycleMove(path);
            Master::SAudioManager::PlaySound(m_ResourceMgr->Merge);
            Master::SVibrationManager::ShortVibrate();
        }
        const int64_t oldValue = root->GetBlockType();
        // Found from the level, since a value above the highest level may not fit: such a merge vanishes.
        const int64_t level = root->GetLevel() + size - 1;
        root->RecycleSelf();
        m_Blocks[cell.x][cell.y] = nullptr;
        if (level <= GameConfig::MaxLevel) {
            const int64_t value = oldValue << (size - 1);
            BlockPtr block = CreatTargetBlock(cell, oldValue, BlockEnum::NormalBlock);
            m_Blocks[cell.x][cell.y] = block;
            m_ControlBlockArray = cell;
            made.push_back({block, size});
            m_EffectMgr->ShowComBoEffect(m_Combo, m_BlockPos[cell.x][cell.y]);
            passMax = std::max(passMax, value);
            // The repeated-block award goes to the highest block of the whole chain, wherever in a
            // pass it was made.
            if (!m_CombineBlock || m_CombineValue < value) {
                m_CombineBlock = block;
                m_CombineValue = value;
            }
            if (value >= m_DataMgr->GameData->data.maxblockid) m_IsNewBlock = true;
            m_BlockAwardMgr->CombineBlockAward(*block);
            trace.value = value;
        }
        traces.push_back(std::move(trace));
    }
    if (onMergePass) onMergePass(traces);

    co_await engine::WaitForSeconds{GameConfig::RecycleTime * static_cast<float>(largest)};
    for (const Made& entry : made) {
        // A block merged again before it was raised is gone; its visual may already serve another.
        if (entry.block->recycled()) continue;
        entry.block->HighCombine();
        entry.block->Uplevel(entry.size);
        entry.block->SelectBlock();
    }
    if (std::find(m_MaxBlockList.begin(), m_MaxBlockList.end(), passMax) == m_MaxBlockList.end())
        m_MaxBlockList.push_back(passMax);
    *raised = true;
}

// Column by column from the top, so every block ends right under the one above it.
void BoardMgr::BoardBlockDown() {
    for (int column = 0; column < GameConfig::Column; ++column)
        for (int row = 0; row < GameConfig::Row; ++row) {
            BlockPtr block = m_Blocks[row][column];
            if (!block) continue;
            const Vector2Int landing = SearchMoveTargetPos({row, column}, m_Blocks);
            if (landing == Vector2Int{row, column}) continue;
            block->MovePos(m_BlockPos[landing.x][landing.y]);
            block->SetArrayPos(landing);
            m_Blocks[landing.x][landing.y] = block;
            m_Blocks[row][column] = nullptr;
        }
}

engine::Routine BoardMgr::EndEliminate() {
    m_EffectMgr->ShowTextEffect(m_Combo);
    if (m_Combo > 4) co_await engine::WaitForSeconds{1};
    if (m_IsNewBlock) m_BlockAwardMgr->ShowFAward(m_MaxBlockList);
    else m_IsRBlock = m_BlockAwardMgr->ShowRAward(m_MaxBlockList, GetMaxBlock(), m_CombineBlock.get());
    m_BlockAwardMgr->ShowSpinAward(m_Combo, m_IsNewBlock, m_IsRBlock);
    Master::Util::LogDebug("block_combine: ", "isnew", m_IsNewBlock, "isreblock", m_IsRBlock);
    m_PropMgr->SetIsProp(false);
    m_CombineBlock = nullptr;
    m_CombineValue = 0;
    m_IsEliminate = false;
    GameOver();
    if (m_GuideMgr->OpenGuide()) m_GuideMgr->ElimentEnd();
    else SetNextBlock();
    EndAction();
}

}  // namespace RUVU
