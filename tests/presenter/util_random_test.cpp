/*
 * Checks RandomUtil's weighted draws, band lookups, chances, ranges and shuffles. The engine's
 * generator is shared, so a test can seed it, make the primitive draw itself, seed it again with
 * the same number and expect RandomUtil to turn that same draw into a known result. Where the
 * weights leave a single possible answer, the seed does not matter. Other tests loop over many
 * seeds to show that a property holds or a value does turn up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "presenter/util/RandomUtil.h"

namespace {

using Master::RandomUtil;

// Draws replay exactly from a seed, so a test can see which primitive draw a call made.
struct SeededDraws : ::testing::Test {
    static constexpr int kSeeds = 2000;
    // Seeding is static, so the last fixed seed would otherwise carry over into later tests.
    void TearDown() override { engine::Random::SeedFromDevice(); }
};

TEST_F(SeededDraws, WeightIndexSkipsZeroWeights) {
    // Only the second table has a real choice: 0 or 2, never the zero weight between them. The
    // empty table and those whose sum is not positive answer index 0, so that result does not
    // prove a weight was drawn.
    const std::vector<std::vector<int>> tables{{0, 0, 5}, {3, 0, 1}, {}, {0, 0}, {-4, 2}, {0, -3, 0}};
    std::array<std::vector<int>, 6> seen;
    for (int seed = 0; seed < kSeeds; ++seed) {
        engine::Random::Seed(seed);
        for (std::size_t t = 0; t < tables.size(); ++t) seen[t].push_back(RandomUtil::RandomWeightIndex(tables[t], "t"));
    }
    auto only = [](const std::vector<int>& v, int index) { return std::all_of(v.begin(), v.end(), [&](int i) { return i == index; }); };
    EXPECT_TRUE(only(seen[0], 2));
    EXPECT_EQ(std::count(seen[1].begin(), seen[1].end(), 1), 0);
    EXPECT_GT(std::count(seen[1].begin(), seen[1].end(), 2), 0);
    EXPECT_TRUE(only(seen[2], 0));
    EXPECT_TRUE(only(seen[3], 0));
    EXPECT_TRUE(only(seen[4], 0));   // sum -2: nothing to draw
    EXPECT_TRUE(only(seen[5], 0));
}

TEST_F(SeededDraws, WeightIndexIsTheFirstCumulativeWeightReachingTheDraw) {
    const std::vector<int> weights{1, 1};
    // The draw runs from 1 to the weight sum, since Range leaves out its upper bound. The running
    // sums here are 2, 2, 5 and 10, so draws 1 to 2 give index 0, 3 to 5 give 2 and 6 to 10 give
    // 3. Index 1 is unreachable because index 0 has already reached the same sum.
    const std::vector<int> uneven{2, 0, 3, 5};
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::Seed(seed);
        const int r = engine::Random::Range(1, 3);
        engine::Random::Seed(seed);
        EXPECT_EQ(RandomUtil::RandomWeightIndex(weights), r - 1);

        engine::Random::Seed(seed);
        const int u = engine::Random::Range(1, 11);
        engine::Random::Seed(seed);
        EXPECT_EQ(RandomUtil::RandomWeightIndex(uneven), u <= 2 ? 0 : u <= 5 ? 2 : 3) << "draw " << u;
    }
}

TEST_F(SeededDraws, WeightedDrawsFollowTheWeights) {
    const std::vector<int> weights{1, 3, 6};
    std::array<int, 3> counts{};
    // With one fixed seed the counts repeat from run to run; the 0.015 margin is over four
    // standard deviations even for the 0.6 share.
    engine::Random::Seed(7);
    for (int i = 0; i < 20000; ++i) ++counts[static_cast<std::size_t>(RandomUtil::RandomWeightIndex(weights))];
    EXPECT_NEAR(counts[0] / 20000.0, 0.1, 0.015);
    EXPECT_NEAR(counts[1] / 20000.0, 0.3, 0.015);
    EXPECT_NEAR(counts[2] / 20000.0, 0.6, 0.015);
}

TEST_F(SeededDraws, ValueAndRatioFollowTheDrawnIndex) {
    const std::vector<int> weights{0, 4, 0};
    const std::vector<int> ratios{10, 20, 30};
    const std::vector<double> ratiosD{0.5, 1.5, 2.5};
    EXPECT_EQ(RandomUtil::RandomWeightValue(weights), 4);
    EXPECT_EQ(RandomUtil::GetRandomByWeight(weights, ratios), 20);
    EXPECT_DOUBLE_EQ(RandomUtil::GetRandomByWeight(weights, ratiosD), 1.5);
    // The weights can only pick index 2, which the one-entry ratio list does not have.
    EXPECT_THROW(RandomUtil::GetRandomByWeight(std::vector<int>{0, 0, 1}, std::vector<int>{1}), std::out_of_range);
}

// Shared by the row tests: the row draw reads weight, the band lookups read key, and weights is
// the list a chosen band draws from.
struct Row {
    int key;
    int weight;
    std::vector<int> weights;
};

TEST_F(SeededDraws, RowDrawReturnsNoRowWithoutWeight) {
    const std::vector<Row> rows{{1, 0, {}}, {2, 5, {}}, {3, 0, {}}};
    const std::vector<Row> empty{{1, 0, {}}, {2, 0, {}}};
    for (int seed = 0; seed < 50; ++seed) {
        engine::Random::Seed(seed);
        const Row* row = RandomUtil::GetRandomByWeight<Row>(rows, [](const Row& r) { return r.weight; }, "rows");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->key, 2);
    }
    // Null tells a table without weight apart from a drawn first row, which the index form's 0
    // cannot do.
    EXPECT_EQ(RandomUtil::GetRandomByWeight<Row>(empty, [](const Row& r) { return r.weight; }), nullptr);
}

TEST(RandomUtilBands, SuitDataIsTheLastRowNotBelowTheCondition) {
    const std::vector<Row> rows{{10, 0, {}}, {20, 0, {}}, {30, 0, {}}};
    auto key = [](const Row& r) { return r.key; };
    auto keyD = [](const Row& r) { return r.key + 0.0; };
    // The answer is the last row whose key is at or above the condition, or the first row if there
    // is none. In this rising table 15 gives 30, as the last row also qualifies, and 35 gives 10.
    // Falling keys make real bands: below, 15 gives 20.
    const std::pair<int, int> cases[] = {{15, 30}, {35, 10}, {30, 30}, {5, 30}, {20, 30}};
    for (const auto& [condition, expected] : cases) EXPECT_EQ(RandomUtil::GetSuitData<Row>(rows, key, condition).key, expected);
    const std::vector<Row> falling{{30, 0, {}}, {20, 0, {}}, {10, 0, {}}};
    EXPECT_EQ(RandomUtil::GetSuitData<Row>(falling, key, 15).key, 20);
    EXPECT_EQ(RandomUtil::GetSuitData<Row>(falling, key, 10).key, 10);
    EXPECT_EQ(RandomUtil::GetSuitData<Row>(rows, keyD, 29.5).key, 30);
    EXPECT_EQ(RandomUtil::GetSuitData<Row>(rows, keyD, 30.5).key, 10);
    EXPECT_THROW(RandomUtil::GetSuitData<Row>({}, key, 1), std::out_of_range);
}

TEST(RandomUtilBands, BandRowWeightsPickTheRatio) {
    const std::vector<Row> rows{{100, 0, {1, 0, 0}}, {50, 0, {0, 0, 1}}};
    const std::vector<int> ratios{7, 8, 9};
    auto key = [](const Row& r) { return r.key; };
    auto weights = [](const Row& r) { return r.weights; };
    // 40 falls in the band of 50 (the last row not below it), whose weights choose index 2.
    EXPECT_EQ((RandomUtil::GetRandomByWeight<Row, int>(rows, key, weights, ratios, 40, "band")), 9);
    EXPECT_EQ((RandomUtil::GetRandomByWeight<Row, int>(rows, key, weights, ratios, 80, "band")), 7);
}

TEST_F(SeededDraws, ChanceAndProbabilityBounds) {
    for (int seed = 0; seed < kSeeds; ++seed) {
        engine::Random::Seed(seed);
        // IsInChance compares a draw out of a million with the chance. It must come first after
        // the seeding, since an earlier call could use up the draw.
        const bool expected = engine::Random::Range(0, 1000000) < 500000;
        engine::Random::Seed(seed);
        EXPECT_EQ(RandomUtil::IsInChance(0.5), expected);
        EXPECT_TRUE(RandomUtil::IsInChance(1.2));
        EXPECT_FALSE(RandomUtil::IsInChance(0));
        EXPECT_FALSE(RandomUtil::IsInChance(-1));
        EXPECT_TRUE(RandomUtil::GetRandomProb(9999, "p"));
        EXPECT_FALSE(RandomUtil::GetRandomProb(0, "p"));
    }
}

TEST_F(SeededDraws, IntegerRangesAndEmptyRanges) {
    EXPECT_EQ(RandomUtil::FromTo(3, 3), 3);
    EXPECT_EQ(RandomUtil::Range(3, 3), 3);
    // Both ends must turn up because FromTo includes its upper end, unlike Range; with 21 values,
    // 500 seeds make missing one very unlikely.
    bool sawMax = false, sawMin = false;
    for (int seed = 0; seed < 500; ++seed) {
        engine::Random::Seed(seed);
        const int v = RandomUtil::FromTo(-10, 10);
        ASSERT_GE(v, -10);
        ASSERT_LE(v, 10);
        sawMax |= v == 10;
        sawMin |= v == -10;
        const int r = RandomUtil::Range(0, 4);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 4);
        const float f = RandomUtil::FromTo(2.f, 3.f);
        ASSERT_GE(f, 2.f);
        ASSERT_LE(f, 3.f);
        const int sign = RandomUtil::sign();
        ASSERT_TRUE(sign == 1 || sign == -1);
    }
    EXPECT_TRUE(sawMax && sawMin);
}

TEST_F(SeededDraws, ShuffleMovesEveryElement) {
    for (int seed = 0; seed < 300; ++seed) {
        engine::Random::Seed(seed);
        std::vector<int> cards{0, 1, 2, 3, 4, 5};
        auto& same = RandomUtil::Shuffle(cards);
        EXPECT_EQ(&same, &cards);
        // A plain shuffle would often fail here: only 265 of the 720 orders of six cards leave
        // none in place. Sorting comes afterwards, to show no card was lost or doubled.
        for (int i = 0; i < 6; ++i) EXPECT_NE(cards[static_cast<std::size_t>(i)], i);
        std::sort(cards.begin(), cards.end());
        EXPECT_EQ(cards, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    }
    std::vector<int> one{9};
    EXPECT_EQ(RandomUtil::Shuffle(one), std::vector<int>{9});
}

TEST(RandomUtilPick, ArrayRandomOfAnEmptyListIsAnError) {
    EXPECT_THROW(RandomUtil::ArrayRandom(std::vector<int>{}), std::out_of_range);
    EXPECT_EQ(RandomUtil::ArrayRandom(std::vector<int>{4}), 4);
}

TEST(RandomUtilLog, TagsWriteLinesOnlyWhenLogging) {
    std::vector<std::string> lines;
    engine::log::SetSink([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    Master::Util::SetIsLog(true);
    // A line needs both a tag and logging switched on, so of these four calls only the first and
    // third write.
    RandomUtil::RandomWeightIndex(std::vector<int>{0, 0}, "next");
    RandomUtil::RandomWeightIndex(std::vector<int>{0, 3});
    RandomUtil::RandomWeightIndex(std::vector<int>{0, 3}, "next");
    Master::Util::SetIsLog(false);
    RandomUtil::RandomWeightIndex(std::vector<int>{0, 3}, "next");
    engine::log::SetSink({});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "next->totalKey:0");
    EXPECT_EQ(lines[1].rfind("next->randomKey:", 0), 0u);
    EXPECT_NE(lines[1].find(", totalKey:3,weightArray:int[],index:1"), std::string::npos);
}

}  // namespace
