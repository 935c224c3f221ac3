/*
 * Answers the board's questions to the configuration tables: which block comes next, which value a
 * level column stands for, and what a block awards or is called. Draws pass through `DrawBlock`
 * and leave their result in `m_UpBlockID`, which a later draw may have to avoid. The other lookups
 * find a row by level or value and fall back to a default when none matches. Tables are fetched
 * again through `config::Core()`, so no row is kept between calls.
 */
#include "game/board/ConfigurationMgr.h"

#include <array>
#include <string_view>

#include "frame/utils/GameUtlis.h"
#include "game/board/ConfigLookup.h"
#include "game/board/GameMgr.h"
#include "presenter/util/RandomUtil.h"
#include "presenter/util/Util.h"

namespace RUVU {
namespace {

using KXBASE::GameUtlis;
using Master::RandomUtil;
using Master::Util;

constexpr std::string_view BlockWeightTag = "getblock_weight";

// Tile images by display index 1..11.
constexpr std::array<std::string_view, 11> BlockImages = {
    "ui://biuvi7g2eskh8", "ui://biuvi7g2eskh9", "ui://biuvi7g2eskha", "ui://biuvi7g2eskhb",
    "ui://biuvi7g2eskhc", "ui://biuvi7g2eskhd", "ui://biuvi7g2eskhe", "ui://biuvi7g2eskhf",
    "ui://biuvi7g2eskhg", "ui://biuvi7g2eskhh", "ui://biuvi7g2eskhi",
};

// The candidate value at a drawn index; the smallest block when the tables disagree in length.
int64_t BlockAt(std::size_t index) {
    const auto& values = config::Core().block;
    return index < values.size() ? values[index] : 2;
}

int64_t DrawBlock(const std::vector<int>& weights) {
    Util::LogDebug(BlockWeightTag, GameUtlis::ArrayToString(weights));
    // A negative index would turn into a huge unsigned one here, which `BlockAt` answers with 2.
    return BlockAt(static_cast<std::size_t>(RandomUtil::RandomWeightIndex(weights, BlockWeightTag)));
}

// Whether a draw can give anything but `value`: otherwise redrawing would never end.
bool CanDrawOther(const std::vector<int>& weights, int64_t value) {
    // With blocks 2, 4, 8 and weights 0, 5, 0 only 4 can come: the answer is false for 4 and true
    // for 2. Without a positive weight, the draw is taken to give index 0.
    int positive = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        ++positive;
        if (BlockAt(i) != value) return true;
    }
    return positive == 0 && BlockAt(0) != value;
}

// The first row of the rules table for a block value.
const Quarn::BlockRulesConfig* RuleOfValue(int64_t value) {
    for (const auto& row : config::Core().blockRulesConfig)
        if (row.real == value) return &row;
    return nullptr;
}

// The last row of the rules table whose field `key` equals `wanted`.
template <class Key>
const Quarn::BlockRulesConfig* LastRule(int64_t wanted, Key key) {
    const auto& rows = config::Core().blockRulesConfig;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (key(*row) == wanted) return &*row;
    return nullptr;
}

// 2 to the power of one level column of the board level's generation row.
int64_t LevelValue(int64_t maxblock, int Quarn::BlockCreatConfig::*column, std::string_view tag) {
    // The row holds a level, not a value: level 5 gives 32. A board level without a row of its own
    // uses row 0.
    const int64_t value = config::PowerOfTwo(config::CreatRow(maxblock).*column);
    Util::LogDebug(tag, maxblock, value);
    return value;
}

// The return type follows the field that the lambda picks, so one lookup serves both `double` and
// `int` columns; a value without a rule gives that type's zero.
template <class Field>
auto RuleField(int64_t value, Field field) -> decltype(field(Quarn::BlockRulesConfig{})) {
    const auto* row = RuleOfValue(value);
    return row ? field(*row) : decltype(field(*row)){};
}

}  // namespace

// The pointers are borrowed from `GameMgr`, which must outlive this manager's use of them.
void ConfigurationMgr::_InitMgr() {
    GameMgr* game = GameMgr::Current();
    m_BoardMgr = game->BoardMgr.get();
    m_DataMgr = game->DataMgr.get();
}

int64_t ConfigurationMgr::GetNextBlock(int64_t maxblock) {
    bool matched = false;
    const std::size_t row = config::CreatRowIndex(maxblock, &matched);
    // Only a matched row whose `reset` is not 1 forbids repeats. Otherwise the draw is a plain
    // one, from row 0 when the level is unknown, and may give the previous value again.
    if (matched && config::CreatRow(maxblock).reset != 1) return GetUnResetBlock(static_cast<int>(row));
    // Remembered here too, so a later draw without repeats knows which value came last.
    m_UpBlockID = DrawBlock(config::CreatRow(maxblock).creatblock);
    return m_UpBlockID;
}

std::vector<int> ConfigurationMgr::GetNextBlockWeight(int64_t maxblock) const {
    return config::CreatRow(maxblock).creatblock;
}

// Redraws until the value differs from the last one. With blocks 2, 4, weights 3, 1 and a last
// value of 2, it draws until 4 comes; with weights 3, 0 the loop is skipped and 2 is returned
// again.
int64_t ConfigurationMgr::GetUnResetBlock(int row) {
    const auto& rows = config::Core().blockCreatConfig;
    const std::vector<int> weights = config::At(rows, static_cast<std::size_t>(row)).creatblock;
    int64_t value = DrawBlock(weights);
    if (CanDrawOther(weights, m_UpBlockID))
        while (value == m_UpBlockID) value = DrawBlock(weights);
    m_UpBlockID = value;
    return value;
}

// Returns a block value, so a `doublelevel` of 6 gives 64. The result is 0 when the level lies
// outside 0 to 62, which callers have to tell from a real block.
int64_t ConfigurationMgr::DoubleMaxBlock(int64_t maxblock) const {
    return LevelValue(maxblock, &Quarn::BlockCreatConfig::doublelevel, "DoubleMaxBlock");
}

int64_t ConfigurationMgr::ElientMaxBlock(int64_t maxblock) const {
    return LevelValue(maxblock, &Quarn::BlockCreatConfig::elimentlevel, "ElientMaxBlock");
}

int64_t ConfigurationMgr::RainBowMaxBlock(int64_t maxblock) const {
    return LevelValue(maxblock, &Quarn::BlockCreatConfig::rainbowlevel, "RainBowMaxBlock");
}

int64_t ConfigurationMgr::RestartCombineMaxBlock(int64_t maxblock) const {
    return LevelValue(maxblock, &Quarn::BlockCreatConfig::resetcombineblocklevel, "RestartCombineMaxBlock");
}

// Matches the block value itself against `real`, not its level; a value without a rule awards 0.
double ConfigurationMgr::GetFBlockAward(int64_t value) const {
    return RuleField(value, [](const Quarn::BlockRulesConfig& r) { return r.fdiamond; });
}

double ConfigurationMgr::GetRDiondAward(int64_t value) const {
    return RuleField(value, [](const Quarn::BlockRulesConfig& r) { return r.rdiamond; });
}

double ConfigurationMgr::GetRGoldAward(int64_t value) const {
    return RuleField(value, [](const Quarn::BlockRulesConfig& r) { return r.rgold; });
}

// An unknown value gives 0, not 1, so multiplying by the result would wipe out an award.
int ConfigurationMgr::GetMultiple(int64_t value) const {
    return RuleField(value, [](const Quarn::BlockRulesConfig& r) { return r.multiple; });
}

bool ConfigurationMgr::IsBlockDouble(int64_t value) const {
    // Unlike the award lookups, this converts the value to a level and compares it with `type`,
    // and the last matching row decides. No match means false.
    const auto* row = LastRule(GameUtlis::ExpToLog(value), [](const Quarn::BlockRulesConfig& r) { return r.type; });
    return row && row->isdouble != 0;
}

// Takes a level, not a block value, and falls back to the name "2".
std::string ConfigurationMgr::GetName(int64_t level) const {
    const auto* row = LastRule(level, [](const Quarn::BlockRulesConfig& r) { return r.level; });
    return row ? row->name : "2";
}

std::string ConfigurationMgr::GetImg(int64_t level) const {
    const int64_t index = GameUtlis::GetArrayId(level);
    // Display indices start at 1 while the array starts at 0, so index 1 reads the first image and
    // 11 the last. Outside that range the result is an empty string.
    if (index < 1 || index > static_cast<int64_t>(BlockImages.size())) return {};
    return std::string(BlockImages[static_cast<std::size_t>(index - 1)]);
}

}  // namespace RUVU
