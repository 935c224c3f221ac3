// Where one shot's merges land: the cell a group merges into, the value it makes, chains and combos.
#include "board_fixture.h"

namespace {

using namespace board_test;

struct MergeCase {
    const char* name;
    BoardValues board;
    int64_t waiting;
    int column;
    BoardValues expected;
    int combo;
    std::vector<int64_t> maxBlockList;
    std::vector<std::array<int, 2>> cells;   // the merge cells, group by group, pass by pass
};

void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.name; }

class BoardMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(BoardMerge, LandsInItsCell) {
    const MergeCase& c = GetParam();
    auto results = Play(c.board, c.waiting, {{c.column}});
    ASSERT_EQ(results.size(), 1u);
    const app::ShotResult& shot = results[0];
    EXPECT_TRUE(shot.accepted);
    EXPECT_EQ(Show(shot.board), Show(c.expected));
    EXPECT_EQ(shot.combo, c.combo);
    EXPECT_EQ(shot.maxBlockList, c.maxBlockList);
    EXPECT_EQ(MergeCells(c.board, c.waiting, c.column), c.cells);
}

constexpr int64_t k29 = int64_t{1} << 29;
constexpr int64_t k30 = int64_t{1} << 30;

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardMerge,
    ::testing::Values(
        MergeCase{"EmptyColumnRisesToTheTop", Board({}), 8, 2, Board({{0, 0, 8, 0, 0}}), 0, {}, {}},
        MergeCase{"ShotStopsUnderTheColumn", Board({{4, 2, 4, 0, 0}, {0, 8, 0, 0, 0}}), 16, 1,
                  Board({{4, 2, 4, 0, 0}, {0, 8, 0, 0, 0}, {0, 16, 0, 0, 0}}), 0, {}, {}},
        MergeCase{"VerticalPairMergesUp", Board({{0, 0, 8, 0, 0}}), 8, 2, Board({{0, 0, 16, 0, 0}}), 1, {16}, {{0, 2}}},
        // The shot lands left of its partner: the pair merges where it landed.
        MergeCase{"HorizontalPairMergesIntoTheShot", Board({{0, 0, 0, 8, 0}}), 8, 2, Board({{0, 0, 16, 0, 0}}), 1,
                  {16}, {{0, 2}}},
        MergeCase{"HorizontalPairToTheLeftOfTheShot", Board({{0, 8, 0, 0, 0}}), 8, 2, Board({{0, 0, 16, 0, 0}}), 1,
                  {16}, {{0, 2}}},
        // The 32 rising under the 8 merged away meets the other 32: neither was just placed, so the
        // left one takes the merge.
        MergeCase{"PairMadeByAFallMergesLeft", Board({{2, 4, 2, 0, 0}, {32, 8, 0, 0, 0}, {0, 32, 0, 0, 0}}), 8, 2,
                  Board({{2, 4, 2, 0, 0}, {64, 0, 16, 0, 0}}), 2, {16, 64}, {{1, 2}, {1, 0}}},
        // The 16 rising meets the 16 just made on its right: that one was placed last and takes it.
        MergeCase{"PairMadeByAFallMergesIntoTheLastPlaced", Board({{2, 4, 2, 0, 0}, {0, 8, 0, 0, 0}, {0, 16, 0, 0, 0}}),
                  8, 2, Board({{2, 4, 2, 0, 0}, {0, 0, 32, 0, 0}}), 2, {16, 32}, {{1, 2}, {1, 2}}},
        MergeCase{"ThreeInARowMergeInTheMiddle", Board({{0, 8, 0, 8, 0}}), 8, 2, Board({{0, 0, 32, 0, 0}}), 1, {32}, {{0, 2}}},
        MergeCase{"ThreeInARowShotAtTheEnd", Board({{8, 8, 0, 0, 0}}), 8, 2, Board({{0, 32, 0, 0, 0}}), 1, {32}, {{0, 1}}},
        MergeCase{"ThreeUpAColumnMergeInTheMiddle", Board({{0, 0, 8, 0, 0}, {0, 0, 8, 0, 0}}), 8, 2,
                  Board({{0, 0, 32, 0, 0}}), 1, {32}, {{1, 2}}},
        MergeCase{"LOfThreeMergesInItsCorner", Board({{0, 8, 16, 0, 0}, {0, 0, 8, 0, 0}}), 8, 1,
                  Board({{0, 32, 16, 0, 0}}), 1, {32}, {{1, 1}}},
        MergeCase{"MirroredLMergesInItsCorner", Board({{0, 16, 8, 0, 0}, {0, 8, 0, 0, 0}}), 8, 2,
                  Board({{0, 16, 32, 0, 0}}), 1, {32}, {{1, 2}}},
        MergeCase{"SquareOfFourMergesTopOfTheMeanColumn", Board({{0, 8, 8, 0, 0}, {0, 8, 0, 0, 0}}), 8, 2,
                  Board({{0, 0, 64, 0, 0}}), 1, {64}, {{0, 2}}},
        MergeCase{"TOfFourMergesTopOfTheMeanColumn", Board({{0, 8, 8, 8, 0}}), 8, 2, Board({{0, 0, 64, 0, 0}}), 1,
                  {64}, {{0, 2}}},
        MergeCase{"RowOfFiveMergesInTheMiddle", Board({{8, 8, 0, 8, 8}}), 8, 2, Board({{0, 0, 128, 0, 0}}), 1,
                  {128}, {{0, 2}}},
        // The mean column of this L of five is column 1, where the only member is the corner at row 2.
        MergeCase{"LOfFiveMergesWhereTheMeanColumnIs",
                  Board({{8, 2, 16, 0, 0}, {8, 4, 32, 0, 0}, {8, 8, 0, 0, 0}}), 8, 2,
                  Board({{0, 2, 16, 0, 0}, {0, 4, 32, 0, 0}, {0, 128, 0, 0, 0}}), 1, {128}, {{2, 1}}},
        // A pair of 4s and a row of three 8s in one pass: each is raised by its own size.
        MergeCase{"TwoGroupsInOnePass", Board({{4, 0, 8, 0, 8}, {4, 0, 0, 0, 0}}), 8, 3, Board({{8, 0, 0, 32, 0}}), 2,
                  {32}, {{0, 0}, {0, 3}}},
        MergeCase{"ChainOfThree", Board({{32, 16, 0, 0, 0}, {0, 8, 0, 0, 0}}), 8, 1, Board({{0, 64, 0, 0, 0}}), 3,
                  {16, 32, 64}, {{1, 1}, {0, 1}, {0, 1}}},
        // The lowest cell holds the waiting value: the shot stays in the launch row and merges up.
        MergeCase{"MergeFromTheLaunchRow", Crowded(), 64, 4,
                  [] {
                      BoardValues b = Crowded();
                      b[5][4] = 128;
                      return b;
                  }(),
                  1, {128}, {{5, 4}}},
        // Eight 2s take longer to slide in than two searches' wait: the 256 is raised before the next
        // search, which finds it beside the 256 that fell under it.
        MergeCase{"EightBlocksRaisedBeforeTheNextSearch",
                  Board({{2, 2, 2, 2, 4}, {2, 2, 2, 2, 0}, {0, 0, 256, 0, 0}}), 8, 4,
                  Board({{0, 0, 512, 0, 4}, {0, 0, 0, 0, 8}}), 2, {256, 512}, {{0, 2}, {0, 2}}},
        MergeCase{"MergeUpToLevelThirty", Board({{0, 0, k29, 0, 0}}), k29, 2, Board({{0, 0, k30, 0, 0}}), 1, {k30}, {{0, 2}}},
        MergeCase{"MergeAboveLevelThirtyLeavesAnEmptyCell", Board({{0, 0, k30, 0, 0}}), k30, 2, Board({}), 1, {0}, {{0, 2}}}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

}  // namespace
