// The table lookups of ConfigurationMgr on small tables: which bracket a balance falls in, what an
// empty or unmatched table falls back to, and the next waiting value's draw.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TablesTest.h"
#include "game/board/PropType.h"

namespace {

using nlohmann::json;
using RUVU::PropType;
using Reward::RewardItemType;
using tables_test::TablesTest;

// Builds one row for the three percent tables. The diamond and gold tables leave probability at 0
// because their tests compare the coefficient, while the skin test does the reverse.
json Percent(double precent, double coefficient, double probability = 0) {
    return {{"precent", precent}, {"coefficient", coefficient}, {"probability", probability}};
}

// Tests that change tables do so through config before starting the game, then query the started
// tables.
class ConfigLookup : public TablesTest {};

TEST_F(ConfigLookup, BalancesFindTheRowOfTheirBracket) {
    config["miscelConfig"]["diamond_limit"] = 100;
    // With a limit of 1000, 499 gold is 4990 ten-thousandths and stays in the first row, while 500
    // is exactly 5000 and takes the second. A threshold belongs to the row it opens.
    config["miscelConfig"]["gold_limit"] = 1000;
    config["diamondCombineConfig"] = {Percent(0, 1), Percent(3000, 0.8), Percent(6000, 0.5)};
    config["goldCombineConfig"] = {Percent(0, 1), Percent(5000, 0.4)};
    config["skinCombineConfig"] = {Percent(0, 1, 0.2), Percent(5000, 1, 0.1), Percent(9000, 1, 0)};
    Start();
    struct Case {
        double balance;
        double coefficient;
    };
    // 100 diamonds are the limit: 30 diamonds are 3000 ten-thousandths.
    for (const Case& c : std::vector<Case>{{0, 1}, {29.99, 1}, {30, 0.8}, {59.99, 0.8}, {60, 0.5}, {1000, 0.5}}) {
        SCOPED_TRACE(c.balance);
        EXPECT_EQ(tables().GetDimondPercent(c.balance).coefficient, c.coefficient);
    }
    for (const Case& c : std::vector<Case>{{0, 1}, {499, 1}, {500, 0.4}, {5000, 0.4}}) {
        SCOPED_TRACE(c.balance);
        EXPECT_EQ(tables().GetGoldPercent(c.balance).coefficient, c.coefficient);
    }
    // Skin progress is compared as it comes, already in ten-thousandths.
    for (const Case& c : std::vector<Case>{{0, 0.2}, {4999, 0.2}, {5000, 0.1}, {8999, 0.1}, {9000, 0}, {10000, 0}}) {
        SCOPED_TRACE(c.balance);
        // The coefficient field of Case holds the expected probability here, since the skin rows
        // all share a coefficient of 1 and could not be told apart by it.
        EXPECT_EQ(tables().GetSkinPercent(static_cast<int64_t>(c.balance)).probability, c.coefficient);
    }
}

// Two rows starting at 0: an empty balance takes the first for the award factor, while the
// multiplier weights take the row before the first threshold above it.
TEST_F(ConfigLookup, AnEmptyBalanceTakesTheFirstPercentRowButTheLastZeroWeightRow) {
    config["diamondCombineConfig"] = {Percent(0, 1), Percent(0, 0.9), Percent(5000, 0.5)};
    config["diamondConfig"] = {{{"count", 0}, {"weights", {1}}}, {{"count", 0}, {"weights", {2}}},
                               {{"count", 5000}, {"weights", {3}}}};
    // Tables with duplicate or empty rows are loaded this way throughout these tests; the
    // well-formed ones use Start.
    StartOnRefusedTables();
    EXPECT_EQ(tables().GetDimondPercent(0).coefficient, 1);
    // For 0 the first count above it is 5000, so the row before that, the second zero row, gives
    // {2}. At 5000 no count lies above, and the last row answers however large the value.
    EXPECT_EQ(tables().GetDimondMultiple(0), std::vector<int>{2});
    EXPECT_EQ(tables().GetDimondMultiple(4999), std::vector<int>{2});
    EXPECT_EQ(tables().GetDimondMultiple(5000), std::vector<int>{3});
    EXPECT_EQ(tables().GetDimondMultiple(1e9), std::vector<int>{3});
}

TEST_F(ConfigLookup, SpinBracketsAndWeightIdsStepAtTheirThresholds) {
    config["spinDiamondConfig"] = {{{"id", 500}, {"weight", {1}}}, {{"id", 1000}, {"weight", {2}}},
                                   {{"id", 2000}, {"weight", {3}}}};
    // A table of one row answers for any ratio, as there is no second row to step to.
    config["spinGoldConfig"] = {{{"id", 0}, {"weight", {7}}}};
    Start();
    struct Case {
        double ratio;
        int weight;
    };
    // The first row's id is never compared: the search starts from the second row.
    for (const Case& c : std::vector<Case>{{0, 1}, {999, 1}, {1000, 2}, {1999, 2}, {2000, 3}, {1e9, 3}}) {
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(tables().GetSpinDimondID(c.ratio), std::vector<int>{c.weight});
    }
    EXPECT_EQ(tables().GetSpinGoldID(123456), std::vector<int>{7});

    // The result is the index of the last threshold not above the ratio: 7999.5 is still under
    // 8000 and gives 1. A ratio below the first threshold gives 0 rather than a negative index.
    const std::vector<int64_t> thresholds = {0, 5000, 8000};
    for (const Case& c : std::vector<Case>{{-1, 0}, {0, 0}, {4999, 0}, {5000, 1}, {7999.5, 1}, {8000, 2}, {1e9, 2}}) {
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(tables().GetWightID(c.ratio, thresholds), c.weight);
    }
    // An empty list also gives 0, so the returned index does not prove that an element exists
    // there.
    EXPECT_EQ(tables().GetWightID(100, {}), 0);
}

TEST_F(ConfigLookup, BalanceRatiosAreTenThousandthsOfTheLimits) {
    config["miscelConfig"]["diamond_limit"] = 200;
    config["miscelConfig"]["gold_limit"] = 50000;
    Start();
    // SetBalance takes amounts scaled by 10000, unlike the whole diamonds given to
    // GetDimondPercent. 50 of 200 diamonds and 12500 of 50000 gold are both a quarter, hence 2500
    // for each.
    SetBalance(RewardItemType::Cash, 50 * 10000);
    SetBalance(RewardItemType::Gold, 12500 * 10000LL);
    EXPECT_DOUBLE_EQ(tables().GetDiomePrcent(), 2500);
    EXPECT_DOUBLE_EQ(tables().GetGoldPrcent(), 2500);
}

// A board level without its own generation row reads row 0; of two rows for one level the later
// one counts.
TEST_F(ConfigLookup, LevelLookupsUseTheLastRowOfTheBoardLevelElseRowZero) {
    // The four level columns get different numbers in each row, so a lookup that reads a
    // neighbouring column or the wrong row shows up as a wrong value.
    const auto row = [](int level, int doublelevel, int elimentlevel, int rainbowlevel, int combinelevel) {
        return json{{"level", level},        {"creatblock", {1}},          {"reset", 1},
                    {"doublelevel", doublelevel}, {"elimentlevel", elimentlevel}, {"rainbowlevel", rainbowlevel},
                    {"resetcombineblocklevel", combinelevel}};
    };
    config["block"] = {2};
    config["blockCreatConfig"] = {row(1, 2, 3, 4, 5), row(10, 6, 7, 8, 9), row(10, 11, 12, 13, 14)};
    StartOnRefusedTables();
    struct Case {
        int64_t maxblock;
        int64_t doubles, eliment, rainbow, combine;
    };
    // A block's level is its power of two, and the level found in the row comes back as a block
    // value. For 1024, level 10, the last matching row has doublelevel 11, so 2048 is expected.
    // 1500 is no power of two and rounds down to level 10; 512 is level 9, which has no row.
    for (const Case& c : std::vector<Case>{{2, 4, 8, 16, 32},
                                           {1024, 2048, 4096, 8192, 16384},
                                           {1500, 2048, 4096, 8192, 16384},
                                           {512, 4, 8, 16, 32},
                                           {int64_t{1} << 40, 4, 8, 16, 32}}) {
        SCOPED_TRACE(c.maxblock);
        EXPECT_EQ(tables().DoubleMaxBlock(c.maxblock), c.doubles);
        EXPECT_EQ(tables().ElientMaxBlock(c.maxblock), c.eliment);
        EXPECT_EQ(tables().RainBowMaxBlock(c.maxblock), c.rainbow);
        EXPECT_EQ(tables().RestartCombineMaxBlock(c.maxblock), c.combine);
    }
}

TEST_F(ConfigLookup, RulesLookupsMatchTheirOwnColumns) {
    const auto rule = [](int type, const char* name, int real, double fdiamond, int isdouble, int multiple, int level) {
        return json{{"type", type},     {"name", name},         {"real", real},          {"fdiamond", fdiamond},
                    {"rdiamond", 0.5},  {"rgold", 30},          {"isdouble", isdouble}, {"multiple", multiple},
                    {"level", level}};
    };
    // Award columns go by the first row of a value, the double flag by the last row of a type, the
    // name by the last row of a level.
    config["blockRulesConfig"] = {rule(6, "64", 64, 2, 0, 0, 6), rule(6, "sixty-four", 64, 9, 1, 3, 6),
                                  rule(7, "128", 128, 3, 0, 0, 9)};
    StartOnRefusedTables();
    // Both rows of type 6 hold the value 64. The first one supplies the award 2 and multiple 0,
    // not the 9 and 3 of the second, yet the double flag below comes from the second.
    EXPECT_EQ(tables().GetFBlockAward(64), 2);
    EXPECT_EQ(tables().GetRDiondAward(64), 0.5);
    EXPECT_EQ(tables().GetRGoldAward(64), 30);
    EXPECT_EQ(tables().GetMultiple(64), 0);
    EXPECT_TRUE(tables().IsBlockDouble(64));
    EXPECT_FALSE(tables().IsBlockDouble(128));
    EXPECT_EQ(tables().GetName(6), "sixty-four");
    EXPECT_EQ(tables().GetName(9), "128");
    EXPECT_EQ(tables().GetName(7), "2") << "no row names level 7";
    // A value without a row earns nothing and is not doubled, rather than borrowing another row.
    EXPECT_EQ(tables().GetFBlockAward(256), 0);
    EXPECT_FALSE(tables().IsBlockDouble(256));
}

TEST_F(ConfigLookup, EmptyTablesFallBackToDefaults) {
    for (const char* table : {"blockRulesConfig", "diamondCombineConfig", "goldCombineConfig", "skinCombineConfig",
                              "diamondConfig", "goldConfig", "blockCreatConfig", "spinDiamondConfig",
                              "spinGoldConfig", "blockPropConfig", "propConfig"})
        config[table] = json::array();
    StartOnRefusedTables();
    EXPECT_EQ(tables().GetName(11), "2");
    EXPECT_EQ(tables().GetFBlockAward(2048), 0);
    EXPECT_EQ(tables().GetMultiple(2048), 0);
    EXPECT_FALSE(tables().IsBlockDouble(2048));
    EXPECT_EQ(tables().GetDimondPercent(10).coefficient, 0);
    EXPECT_EQ(tables().GetSkinPercent(0).probability, 0);
    // The weight lists come back empty here, whereas GetPropWeight below keeps its three slots and
    // fills them with zeros. Code that indexes the results has to treat the two differently.
    EXPECT_TRUE(tables().GetGoldMultiple(100).empty());
    EXPECT_TRUE(tables().GetSpinGoldID(100).empty());
    EXPECT_EQ(tables().DoubleMaxBlock(64), 1) << "level 0 of an empty row";
    EXPECT_EQ(tables().GetNextBlock(64), 2) << "the first candidate value";
    EXPECT_EQ(tables().GetPropWeight({PropType::Rainbow, PropType::ElimentLight, PropType::LevelUp}),
              (std::vector<int>{0, 0, 0}));
    // Only the forced first skin chip needs no table; the gold drawn after it has no rules row to pay.
    EXPECT_EQ(tables().GetAwardType(0, 0, 0, 2048)->AwardType, RUVU::LucyAwardType::Skin);
    EXPECT_FALSE(tables().GetAwardType(0, 0, 0, 2048).has_value());
}

// Images go by display index: levels 12, 22 and 32 look like level 2.
TEST_F(ConfigLookup, ImagesCycleInStepsOfTen) {
    Start();
    // Levels 1 and 11 have different images, so the index is not simply the level modulo ten.
    // Level 0 has no image and gives an empty string.
    EXPECT_EQ(tables().GetImg(1), "ui://biuvi7g2eskh8");
    EXPECT_EQ(tables().GetImg(11), "ui://biuvi7g2eskhi");
    for (int level : {12, 22, 32}) EXPECT_EQ(tables().GetImg(level), tables().GetImg(2)) << level;
    EXPECT_EQ(tables().GetImg(0), "");
}

class NextBlock : public TablesTest {
protected:
    NextBlock() {
        config["block"] = {2, 4, 8};
        // Weights pair with the block values by position: {50, 50, 0} can draw 2 or 4 but not 8,
        // and {0, 0, 5} can draw only 8. A reset of 1 marks a plain row, 0 a non-repeating one.
        config["blockCreatConfig"] = {Row(1, 1, {50, 50, 0}), Row(2, 0, {50, 50, 0}), Row(3, 0, {0, 0, 5})};
    }
    static json Row(int level, int reset, std::vector<int> weights) {
        return {{"level", level},     {"creatblock", weights}, {"reset", reset},         {"doublelevel", 1},
                {"elimentlevel", 1}, {"rainbowlevel", 1},     {"resetcombineblocklevel", 1}};
    }
    std::vector<int64_t> Draws(int64_t maxblock, int count) {
        std::vector<int64_t> values;
        for (int i = 0; i < count; ++i) values.push_back(tables().GetNextBlock(maxblock));
        return values;
    }
    // Counts equal neighbours, not equal values overall: 2, 4, 2 has none and 2, 2, 2 has two.
    // Lists shorter than two values give 0.
    static int Repeats(const std::vector<int64_t>& values) {
        int repeats = 0;
        for (std::size_t i = 1; i < values.size(); ++i) repeats += values[i] == values[i - 1];
        return repeats;
    }
};

TEST_F(NextBlock, ANonRepeatingRowNeverDrawsThePreviousValueTwice) {
    Start();
    // The value 4 is level 2, the non-repeating row. With two drawable values, avoiding the
    // previous one makes the draws alternate.
    const auto values = Draws(4, 200);
    EXPECT_EQ(Repeats(values), 0);
    // m_UpBlockID holds the value drawn last, the one a non-repeating row has to avoid next.
    EXPECT_EQ(values.back(), tables().m_UpBlockID);
}

TEST_F(NextBlock, APlainRowMayRepeat) {
    Start();
    const auto values = Draws(2, 200);
    // With even weights, 199 neighbouring pairs without a single repeat are practically
    // impossible, so the check does not depend on a lucky sequence.
    EXPECT_GT(Repeats(values), 0);
    for (int64_t value : values) EXPECT_TRUE(value == 2 || value == 4) << value;
}

// Unmatched levels read row 0 as a plain draw, even though their own level would not repeat.
TEST_F(NextBlock, AnUnmatchedLevelDrawsPlainlyFromRowZero) {
    Start();
    // 1024 is level 10, which none of the three rows names.
    EXPECT_GT(Repeats(Draws(1024, 200)), 0);
}

// With a single value to draw, the non-repeating row gives that value again rather than hang.
TEST_F(NextBlock, ANonRepeatingRowWithOneValueRepeatsIt) {
    Start();
    EXPECT_EQ(Draws(8, 3), (std::vector<int64_t>{8, 8, 8}));
}

// A non-repeating row also avoids the value that another row drew last.
TEST_F(NextBlock, ThePreviousValueIsRememberedAcrossRows) {
    Start();
    for (int i = 0; i < 50; ++i) {
        const int64_t plain = tables().GetNextBlock(2);
        // The plain draw has to come first, as it sets the value to avoid. If each row remembered
        // its own last value, the two would soon coincide within 50 rounds.
        EXPECT_NE(tables().GetNextBlock(4), plain);
    }
}

TEST_F(ConfigLookup, PropWeightsFollowHowFullTheBoardIs) {
    // These are block counts at which the weight column changes. Each propConfig row belongs to
    // one prop, so 10 blocks select the second column across the rows: 2, 5, 8.
    config["blockPropConfig"] = {0, 10, 20};
    config["propConfig"] = {{{"weights", {1, 2, 3}}}, {{"weights", {4, 5, 6}}}, {{"weights", {7, 8, 9}}}};
    Start();
    auto& board = *game().BoardMgr;
    // Writes blocks straight into the grid, row by row, so no shot or merge alters the count. It
    // never clears cells, which is why the cases below go from few blocks to many; 35 fills all
    // seven rows.
    const auto fill = [&](int cells) {
        for (int i = 0; i < cells; ++i) {
            const RUVU::Vector2Int cell{i / 5, i % 5};
            board.GetBlockArray()[cell.x][cell.y] = board.CreatTargetBlock(cell, 2 << i % 3, RUVU::BlockEnum::NormalBlock);
        }
    };
    const std::vector<PropType> all = {PropType::Rainbow, PropType::ElimentLight, PropType::LevelUp};
    struct Case {
        int cells;
        std::vector<int> weights;  // level-up, lightning, rainbow
    };
    for (const Case& c : std::vector<Case>{{0, {1, 4, 7}}, {9, {1, 4, 7}}, {10, {2, 5, 8}}, {19, {2, 5, 8}},
                                           {20, {3, 6, 9}}, {35, {3, 6, 9}}}) {
        SCOPED_TRACE(c.cells);
        fill(c.cells);
        EXPECT_EQ(tables().GetCurrentCount(), c.cells);
        EXPECT_EQ(tables().GetPropWeight(all), c.weights);
    }
    // The board still holds 35 blocks, so the third column applies. Slots keep their fixed order
    // whatever the order of the request, and props not asked for weigh 0.
    EXPECT_EQ(tables().GetPropWeight({PropType::Rainbow}), (std::vector<int>{0, 0, 9}));
    EXPECT_EQ(tables().GetPropWeight({PropType::LevelUp, PropType::ElimentLight}), (std::vector<int>{3, 6, 0}));
    // With lightning alone allowed, the weights are 0, 6, 0, so the draw can only land on slot 1.
    EXPECT_EQ(tables().GetSpecialProp({PropType::ElimentLight}), 1);
}

}  // namespace
