// The board readings the props decide by: smallest values, columns' lowest blocks, thresholds,
// rainbow affinity and isolation scores.
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/board/ConfigurationMgr.h"
#include "game/board/PropMgr.h"
#include "presenter/util/Util.h"
#include "sdk/ab/CoreDataPresenter.h"

namespace RUVU {
namespace {

// Scores this close count as a tie: 2 and 2.000001 do, 2 and 2.0001 do not.
constexpr double kSameScore = 0.00001;

// Visits the blocks row by row from row 0 and skips empty cells; the lists built with it keep that
// order.
template <class F>
void ForEachBlock(const BlockGrid& grid, F&& f) {
    for (const auto& row : grid)
        for (const BlockPtr& block : row)
            if (block) f(block);
}

}  // namespace

bool PropMgr::AllBlockIsSame() const {
    // Zero means no block met yet, which relies on no block having the value 0. With 4, 4, 8 the
    // first 4 is kept and the 8 makes the result false.
    int64_t first = 0;
    bool same = true;
    ForEachBlock(*m_BlockArray, [&](const BlockPtr& block) {
        if (first == 0) first = block->GetBlockType();
        else if (block->GetBlockType() != first) same = false;
    });
    return same;
}

std::vector<BlockPtr> PropMgr::MaxDownPos() const {
    std::vector<BlockPtr> lowest;
    // The scan starts at Row - 2, so the last row is left out. A column without blocks adds
    // nothing, so an index in the result is not a column number.
    for (int column = 0; column < GameConfig::Column; ++column)
        for (int row = GameConfig::Row - 2; row >= 0; --row)
            if (const BlockPtr& block = (*m_BlockArray)[row][column]) {
                lowest.push_back(block);
                break;
            }
    return lowest;
}

// Suitable: not in the top row, under a strictly greater value, and below the rainbow threshold.
int PropMgr::ColArray(const BlockGrid& grid, const Block& block) const {
    const Vector2Int cell = block.GetArrayPos();
    if (cell.x == 0) return 0;
    // With a threshold of 8, a 4 under a 16 scores 1, while a 4 under another 4, or under an empty
    // cell, scores 0.
    const BlockPtr above = GetBlockArrayByID({cell.x - 1, cell.y}, grid);
    if (!above || above->GetBlockType() <= block.GetBlockType()) return 0;
    const int64_t threshold = m_ConfigurationMgr->RainBowMaxBlock(m_BoardMgr->GetMaxBlock());
    return block.GetBlockType() < threshold ? 1 : 0;
}

bool PropMgr::SetAffinity(const std::vector<BlockPtr>& cells, const BlockGrid& grid) {
    int suitable = 0;
    // There is no early stop at three, as each block needs its own mark. Marks of 1, 0, 1, 1, 0
    // add up to 3, which is just enough.
    for (const BlockPtr& block : cells) {
        const int affinity = ColArray(grid, *block);
        block->SetAffinity(affinity);
        Master::Util::LogDebug("prop_rainbow_affinity: ", block->GetArrayPos().x, block->GetArrayPos().y, affinity);
        suitable += affinity;
    }
    return suitable >= 3;
}

void PropMgr::ResetBlockAffinity(const BlockGrid& grid) {
    // -10 keeps blocks that were not scored apart from the 0 and 1 that ColArray gives.
    ForEachBlock(grid, [](const BlockPtr& block) { block->SetAffinity(-10); });
}

PropMgr::Isolation PropMgr::IsolationConfig() {
    const auto* config = Quarn::CoreDataPresenter::GameCoreConfig();
    // Without a configuration all coefficients are 0, so every block scores 0 and GetMaxIsolated
    // keeps the whole list as a tie.
    if (!config) return {};
    return {config->miscelConfig.isolated_a, config->miscelConfig.isolated_b, config->miscelConfig.row_line};
}

// High when the neighbours are much larger, when walls are near, and high up on the board.
void PropMgr::SetIsolated(int row, int col, Block& block, const BlockGrid& grid) const {
    static constexpr Vector2Int kSides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    int64_t walls = 0, neighbours = 0, rise = 0;
    for (Vector2Int side : kSides) {
        const Vector2Int cell{row + side.x, col + side.y};
        if (cell.x < 0 || cell.x >= GameConfig::Row || cell.y < 0 || cell.y >= GameConfig::Column) {
            // Only a cell off the board is a wall; an empty cell on it counts neither as wall nor
            // as neighbour.
            ++walls;
            continue;
        }
        if (const BlockPtr& next = grid[cell.x][cell.y]) {
            ++neighbours;
            // Smaller neighbours lower the sum, so it can go negative.
            rise += next->GetLevel() - block.GetLevel();
        }
    }
    const Isolation k = IsolationConfig();
    // With a = 1, b = 2 and rowLine = 1, a level 1 block in row 1 with one wall and neighbours of
    // levels 3 and 4 has rise 2 + 3 = 5, so 5 x 2 x 1 + 1 x 2 = 12, divided by 2 gives 6. In row 3
    // the same surroundings give 12 / 4 = 3. The + 1 keeps row 0 from raising zero to a power.
    const int64_t numerator = rise * neighbours * k.a + walls * k.b;
    const float score = static_cast<float>(numerator) /
                        std::pow(static_cast<float>(row + 1), static_cast<float>(k.rowLine));
    block.SetIsolated(score);
}

std::vector<BlockPtr> PropMgr::GetMaxIsolated(const std::vector<BlockPtr>& list) const {
    // Starts below any score because scores can be negative: from 0, a list of -3 and -1 would
    // match nothing. An empty list gives an empty result.
    double best = -std::numeric_limits<double>::infinity();
    for (const BlockPtr& block : list) best = std::max(best, block->GetIsolated());
    return GetMaxequalIsolated(list, best);
}

std::vector<BlockPtr> PropMgr::GetMaxequalIsolated(const std::vector<BlockPtr>& list, double value) const {
    std::vector<BlockPtr> kept;
    for (const BlockPtr& block : list)
        if (std::abs(block->GetIsolated() - value) <= kSameScore) kept.push_back(block);
    return kept;
}

int64_t PropMgr::GetArrayMinNumber() const {
    // Also the answer for an empty board, for which GetMinBlock then finds nothing.
    int64_t smallest = 1000000000;
    ForEachBlock(*m_BlockArray, [&](const BlockPtr& block) { smallest = std::min(smallest, block->GetBlockType()); });
    return smallest;
}

std::vector<BlockPtr> PropMgr::GetMinBlock(const BlockGrid& grid, int64_t value) const {
    std::vector<BlockPtr> found;
    ForEachBlock(grid, [&](const BlockPtr& block) {
        if (block->GetBlockType() == value) found.push_back(block);
    });
    return found;
}

bool PropMgr::DoubleMaxBlock() const {
    // The threshold depends on the board's largest block, and a block equal to it counts as small.
    // An empty board gives false.
    const int64_t threshold = m_ConfigurationMgr->DoubleMaxBlock(m_BoardMgr->GetMaxBlock());
    bool small = false;
    ForEachBlock(*m_BlockArray, [&](const BlockPtr& block) { small = small || block->GetBlockType() <= threshold; });
    Master::Util::LogDebug("prop_double_min: ", small ? "true" : "false");
    return small;
}

std::vector<BlockPtr> PropMgr::EliemtMaxBlock(const BlockGrid& grid) const {
    const int64_t threshold = m_ConfigurationMgr->ElientMaxBlock(m_BoardMgr->GetMaxBlock());
    // MaxDownPos reads the manager's own board, so `grid` must be that same board. Leaving out
    // these blocks means a column keeps its lowest one: with 16, 4, 2 from the top and a threshold
    // of 8, only the 4 is a candidate.
    const std::vector<BlockPtr> lowest = MaxDownPos();
    std::vector<BlockPtr> found;
    ForEachBlock(grid, [&](const BlockPtr& block) {
        if (block->GetBlockType() <= threshold && !ListHaveItem(lowest, block)) found.push_back(block);
    });
    return found;
}

// More than a test: on an empty list it has already started another kind when it returns true, so
// the caller must stop there.
bool PropMgr::EliemtMaxBlockPerfact(const std::vector<BlockPtr>& list) {
    if (!list.empty()) return false;
    Master::Util::LogDebug("prop_eliemt_特殊处理，不满足条件");
    Redraw();
    return true;
}

bool PropMgr::ListHaveItem(const std::vector<BlockPtr>& cells, const BlockPtr& block) {
    return std::find(cells.begin(), cells.end(), block) != cells.end();
}

BlockPtr PropMgr::GetBlockArrayByID(Vector2Int cell, const BlockGrid& grid) { return BoardMgr::GetBlockArrayByID(cell, grid); }

}  // namespace RUVU
