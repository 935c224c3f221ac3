// The numeric configuration shipped with the game: every table the board's lookups read is there,
// sorted by its threshold and shaped like the list it indexes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/ab/GameCoreConfig.h"
#include "support/TestApp.h"

namespace {

using Quarn::GameCoreConfig;

// Parses the shipped JSON file once and checks it against the assumptions of the code that
// searches it and draws from it. The configuration is shared by the whole suite through a static
// pointer to const, so no test can change it for another. Some checks support others: strictly
// rising tables let later tests take the last entry as the largest, and fixed row counts let them
// index rows by level. Size checks that guard an index or a dereference are ASSERTs, which end the
// test before the bad access; the rest are EXPECTs that report each bad entry.
class ShippedConfig : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ifstream in(testing_support::SourceDir() / "assets/jsonmeta/game_core_config.json");
        // The fatal check leaves the function, so the parser isn't run on a stream that failed to
        // open.
        ASSERT_TRUE(in) << "no shipped numeric configuration";
        config = new GameCoreConfig(nlohmann::json::parse(in).get<GameCoreConfig>());
    }
    static void TearDownTestSuite() { delete config; }
    static inline const GameCoreConfig* config = nullptr;
};

// Brings columns of different number types to one type so that a single loop can check them. A
// double holds integers exactly up to 2 to the 53rd, so neighbouring thresholds below that stay
// distinct.
template <class Row, class Key>
std::vector<double> Keys(const std::vector<Row>& rows, Key key) {
    std::vector<double> keys;
    for (const Row& row : rows) keys.push_back(static_cast<double>(key(row)));
    return keys;
}

struct Thresholds {
    std::string table;
    std::vector<double> keys;
    bool fromZero;  // a bracket table: balances below its first threshold would have no bracket
};

TEST_F(ShippedConfig, CarriesItsVersions) {
    EXPECT_EQ(config->version, 1);
    EXPECT_EQ(config->subVersion, 1);
    EXPECT_EQ(config->minSubVersion, 1);
}

// A bracket search over an unsorted table picks the wrong row; an empty one has no row at all.
TEST_F(ShippedConfig, EveryThresholdTableRisesStrictly) {
    const auto precent = [](const Quarn::ResetCombineConfig& r) { return r.precent; };
    const auto count = [](const Quarn::StepConfig& r) { return r.count; };
    const auto id = [](const Quarn::SpinStepConfig& r) { return r.id; };
    const auto level = [](const Quarn::BlockCreatConfig& r) { return r.level; };
    // The flag is false for tables that aren't searched as brackets from zero. Generation rows are
    // matched by exact level, and the block, step and head lists supply the values that a drawn
    // index points to.
    const std::vector<Thresholds> tables = {
        {"diamondCombineConfig", Keys(config->diamondCombineConfig, precent), true},
        {"goldCombineConfig", Keys(config->goldCombineConfig, precent), true},
        {"skinCombineConfig", Keys(config->skinCombineConfig, precent), true},
        {"diamondConfig", Keys(config->diamondConfig, count), true},
        {"goldConfig", Keys(config->goldConfig, count), true},
        {"spinDiamondConfig", Keys(config->spinDiamondConfig, id), true},
        {"spinGoldConfig", Keys(config->spinGoldConfig, id), true},
        {"spinStepHeadConfig", {config->spinStepHeadConfig.begin(), config->spinStepHeadConfig.end()}, true},
        {"blockPropConfig", {config->blockPropConfig.begin(), config->blockPropConfig.end()}, true},
        {"blockCreatConfig", Keys(config->blockCreatConfig, level), false},
        {"block", {config->block.begin(), config->block.end()}, false},
        {"diamondStepConfig", config->diamondStepConfig, false},
        {"goldStepConfig", config->goldStepConfig, false},
        {"spinDiamondHeadConfig", config->spinDiamondHeadConfig, false},
        {"spinGoldHeadConfig", config->spinGoldHeadConfig, false},
    };
    for (const Thresholds& t : tables) {
        SCOPED_TRACE(t.table);
        ASSERT_FALSE(t.keys.empty());
        // Looks for a neighbour pair where the left key is greater than or equal to the right one,
        // so a repeated threshold such as 0, 0 fails as well as a falling one. Finding none
        // returns the end.
        EXPECT_TRUE(std::adjacent_find(t.keys.begin(), t.keys.end(), std::greater_equal<>()) == t.keys.end());
        if (t.fromZero) {
            EXPECT_EQ(t.keys.front(), 0);
        }
    }
}

// Weighted draws index another list with the drawn position: a shorter list reads past its end,
// a longer one leaves entries that can never be drawn; all-zero weights always give index 0.
TEST_F(ShippedConfig, EveryWeightListMatchesTheListItDrawsFrom) {
    // Pairs a weight list with the length of the list its drawn index is used on, so one loop can
    // check tables of different row types.
    struct WeightList {
        std::string table;
        std::vector<int> weights;
        std::size_t size;
    };
    std::vector<WeightList> lists;
    for (const auto& row : config->diamondConfig) lists.push_back({"diamondConfig", row.weights, config->diamondStepConfig.size()});
    for (const auto& row : config->goldConfig) lists.push_back({"goldConfig", row.weights, config->goldStepConfig.size()});
    for (const auto& row : config->spinDiamondConfig)
        lists.push_back({"spinDiamondConfig", row.weight, config->spinDiamondHeadConfig.size()});
    for (const auto& row : config->spinGoldConfig) lists.push_back({"spinGoldConfig", row.weight, config->spinGoldHeadConfig.size()});
    for (const auto& row : config->blockCreatConfig)
        lists.push_back({"blockCreatConfig " + std::to_string(row.level), row.creatblock, config->block.size()});
    // The position in this table decides which prop a row belongs to, so a missing row would shift
    // the meaning of the others.
    ASSERT_EQ(config->propConfig.size(), 3u) << "level-up, lightning, rainbow";
    for (const auto& row : config->propConfig) lists.push_back({"propConfig", row.weights, config->blockPropConfig.size()});
    // Fatal because rows 0, 1 and 2 are indexed directly below.
    ASSERT_EQ(config->spinStepConfig.size(), 3u) << "diamonds, gold, skin";
    // The skin row, number 2, isn't compared with the head list; the last check of this test
    // covers it.
    for (int kind : {0, 1})
        lists.push_back({"spinStepConfig", config->spinStepConfig[kind].weight, config->spinStepHeadConfig.size()});
    for (const WeightList& list : lists) {
        SCOPED_TRACE(list.table);
        EXPECT_EQ(list.weights.size(), list.size);
        EXPECT_TRUE(std::any_of(list.weights.begin(), list.weights.end(), [](int w) { return w > 0; }));
        EXPECT_TRUE(std::none_of(list.weights.begin(), list.weights.end(), [](int w) { return w < 0; }));
    }
    EXPECT_FALSE(config->spinStepConfig[2].weight.empty()) << "the skin prize reads its first weight";
}

TEST_F(ShippedConfig, EveryBoardLevelHasItsOwnGenerationRowWithPowerOfTwoCandidates) {
    // Fatal because the loop reads rows up to index 29.
    ASSERT_EQ(config->blockCreatConfig.size(), 30u);
    for (int level = 1; level <= 30; ++level) {
        const auto& row = config->blockCreatConfig[static_cast<std::size_t>(level - 1)];
        SCOPED_TRACE(level);
        // Level n must sit at index n - 1. This rules out both gaps, which would fall back to the
        // first row, and duplicates.
        EXPECT_EQ(row.level, level);
        EXPECT_TRUE(row.reset == 0 || row.reset == 1);
        // The waiting value never exceeds the board's largest value by more than one merge.
        for (std::size_t i = 0; i < row.creatblock.size(); ++i)
            if (row.creatblock[i] > 0) {
                // On a board of level 3 the largest value is 8, so a candidate with a positive
                // weight may be at most 1 << 3 << 1 = 16. Candidates with weight 0 can't be drawn
                // and may be larger.
                EXPECT_LE(config->block[i], int64_t{1} << level << 1);
            }
        // These columns hold levels, not values, and are turned into values by a shift. The range
        // 1 to 30 matches the levels that have a rules row.
        for (int prop : {row.doublelevel, row.elimentlevel, row.rainbowlevel, row.resetcombineblocklevel})
            EXPECT_TRUE(prop >= 1 && prop <= 30) << prop;
    }
    // Clearing the lowest set bit leaves 0 for a power of two: 8 & 7 is 0, but 12 & 11 is 8. The
    // lower bound rules out 0, which would pass the bit test, and 1.
    for (int64_t value : config->block) EXPECT_TRUE(value >= 2 && (value & (value - 1)) == 0) << value;
}

TEST_F(ShippedConfig, EarlyBoardsOnlyWaitWithTwosAndFours) {
    for (const auto& row : config->blockCreatConfig) {
        // Levels 1 to 3 are boards whose largest value is 2, 4 or 8.
        if (row.level > 3) continue;
        for (std::size_t i = 0; i < row.creatblock.size(); ++i)
            if (row.creatblock[i] > 0) {
                EXPECT_LE(config->block[i], 4) << "board level " << row.level;
            }
    }
}

TEST_F(ShippedConfig, BlockRulesNameEveryLevelAndPayMoreForHigherValues) {
    const auto& rules = config->blockRulesConfig;
    ASSERT_EQ(rules.size(), 30u);
    // The samples sit on both sides of each change of unit: 2048 is written out, 4096 becomes 4K,
    // 2 to the 19th is 512K and 2 to the 20th is 1M.
    const std::vector<std::pair<int, std::string>> names = {{1, "2"},    {10, "1024"}, {11, "2048"}, {12, "4K"},
                                                            {19, "512K"}, {20, "1M"},  {29, "512M"}, {30, "1B"}};
    for (const auto& [level, name] : names) EXPECT_EQ(rules[static_cast<std::size_t>(level - 1)].name, name);
    std::set<std::string> distinct;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const auto& row = rules[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.level, static_cast<int>(i) + 1);
        // Some lookups go by type and others by level, so the two must agree for them to meet in
        // the same row.
        EXPECT_EQ(row.type, row.level);
        EXPECT_EQ(row.real, int64_t{1} << row.level);
        distinct.insert(row.name);
        // The first row has no predecessor to compare with.
        if (i == 0) continue;
        // Equal awards in neighbouring rows are allowed; only a drop for a higher value fails.
        EXPECT_GE(row.fdiamond, rules[i - 1].fdiamond);
        EXPECT_GE(row.rdiamond, rules[i - 1].rdiamond);
        EXPECT_GE(row.rgold, rules[i - 1].rgold);
    }
    EXPECT_EQ(distinct.size(), rules.size());
    // Index 3 is level 4, the value 16.
    EXPECT_GT(rules[3].fdiamond, 0) << "16, the first value announced as new, pays";
}

// A fixed multiple above every step would leave the strip on the drawn cell instead of its own.
TEST_F(ShippedConfig, FixedMultiplesFitOnBothMultiplierStrips) {
    for (const auto& row : config->blockRulesConfig) {
        // Zero stands for no fixed multiple, so such a row puts no demand on the strips.
        if (row.multiple == 0) continue;
        SCOPED_TRACE(row.name);
        // The last step is the largest one because both step lists are required to rise strictly.
        EXPECT_LE(row.multiple, config->diamondStepConfig.back());
        EXPECT_LE(row.multiple, config->goldStepConfig.back());
    }
}

// Awards shrink as a balance nears its limit, and the repeat-merge kinds never outweigh certainty.
TEST_F(ShippedConfig, RewardsShrinkTowardsTheLimits) {
    for (const auto* table : {&config->diamondCombineConfig, &config->goldCombineConfig}) {
        // Strictly less: two brackets with the same coefficient would be a threshold without
        // effect on the award.
        for (std::size_t i = 1; i < table->size(); ++i) EXPECT_LT((*table)[i].coefficient, (*table)[i - 1].coefficient);
        // The first bracket starts at 0, so an empty balance gets its award undiminished.
        EXPECT_EQ(table->front().coefficient, 1);
    }
    double maxDiamond = 0, maxSkin = 0;
    for (const auto& row : config->diamondCombineConfig) maxDiamond = std::max(maxDiamond, row.probability);
    for (const auto& row : config->skinCombineConfig) maxSkin = std::max(maxSkin, row.probability);
    // The two maxima may come from different rows, so their sum bounds every combination of
    // diamond and skin brackets, not just the rows that line up.
    EXPECT_LE(maxDiamond + maxSkin, 1);
    EXPECT_EQ(config->skinCombineConfig.back().probability, 0) << "a nearly complete collection gets no more chips";
    // Balance ratios are divided by these limits, so neither may be zero.
    EXPECT_GT(config->miscelConfig.diamond_limit, 0);
    EXPECT_GT(config->miscelConfig.gold_limit, 0);
}

// The wheel opens on a drawn prize kind and spins onto a segment of that kind.
TEST_F(ShippedConfig, TheWheelHasEightSegmentsWithEveryPrizeKind) {
    const auto& kinds = config->spinItemConfig.type;
    EXPECT_EQ(kinds.size(), 8u);
    // The names are compared as exact strings, including the spelling "diomd". This loop proves
    // that each kind has a segment; the next one proves that no segment carries an unknown kind.
    for (const char* kind : {"gold", "diomd", "skin"})
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << kind;
    for (const std::string& kind : kinds) EXPECT_TRUE(kind == "gold" || kind == "diomd" || kind == "skin") << kind;
}

TEST_F(ShippedConfig, RedeemCatalogueNamesItsEntriesAndGames) {
    const auto& redeems = config->redeems;
    ASSERT_FALSE(redeems.redeemList.empty());
    std::set<int> kinds;
    for (const auto& [key, item] : redeems.redeemList) {
        // The map key is the id written as text, so an entry found by its key must carry the same
        // number.
        EXPECT_EQ(key, std::to_string(item.id));
        EXPECT_TRUE(item.outType >= 1 && item.outType <= 3) << key;
        EXPECT_GT(item.rewardVal, 0) << key;
        // Type 3 is the task entry, which isn't paid from a balance and so may come without a
        // target to collect.
        if (item.outType != 3) {
            EXPECT_GT(item.collectTarget, 0) << key;
        }
        kinds.insert(item.outType);
    }
    EXPECT_EQ(kinds.size(), 3u) << "gold, diamond and task entries";
    EXPECT_EQ(redeems.scales.size(), 9u);
    for (int game = 1; game <= 9; ++game) {
        const auto entry = redeems.gameList.find(std::to_string(game));
        // Fatal because the iterator is dereferenced on the next line.
        ASSERT_NE(entry, redeems.gameList.end()) << game;
        EXPECT_EQ(entry->second.id, game);
    }
    const auto costs = [&](int outType) {
        std::vector<int64_t> list;
        for (const auto& [key, item] : redeems.redeemList)
            if (item.outType == outType) list.push_back(item.collectTarget);
        return list;
    };
    // A cost equal to the limit is still accepted; one above it could ask for more than the
    // balance is meant to reach.
    for (int64_t cost : costs(2)) EXPECT_LE(cost, config->miscelConfig.diamond_limit) << "diamond entries stay reachable";
    for (int64_t cost : costs(1)) EXPECT_LE(cost, config->miscelConfig.gold_limit) << "gold entries stay reachable";
}

TEST_F(ShippedConfig, SkinChipsListEveryGamesSkinsInIdOrder) {
    const auto& chips = config->skinChip;
    ASSERT_FALSE(chips.stepList.empty());
    // Unlike the strict threshold check, this one lets two neighbouring steps be equal.
    EXPECT_TRUE(std::is_sorted(chips.stepList.begin(), chips.stepList.end()));
    ASSERT_FALSE(chips.rewardCountList.empty());
    ASSERT_FALSE(chips.config.empty());
    // A drawn position in weight points into rewardCountList, so the two need the same length.
    for (const auto& item : chips.config) EXPECT_EQ(item.weight.size(), chips.rewardCountList.size());
    // Pointers let one loop visit the nine lists without copying them.
    for (const auto* game : {&chips.gameML, &chips.gameFF, &chips.gameRB, &chips.gameLOL, &chips.gamePM,
                             &chips.gameBS, &chips.gameLM, &chips.gameCC, &chips.gameCD}) {
        ASSERT_FALSE(game->empty());
        for (std::size_t i = 0; i < game->size(); ++i) {
            const auto& skin = (*game)[i];
            SCOPED_TRACE(skin.name);
            // Ids count from 1 without gaps, so the skin with id n is found at index n - 1.
            EXPECT_EQ(skin.id, static_cast<int>(i) + 1);
            // One weight for each step, for the same reason as above: the drawn position is used
            // on stepList.
            EXPECT_EQ(skin.weights.size(), chips.stepList.size());
            EXPECT_GT(skin.maxVal(), 0);
        }
    }
}

}  // namespace
