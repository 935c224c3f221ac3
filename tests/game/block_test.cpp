// A block's value, level and look, and where its visual goes when it is recycled.
#include "BoardGameTest.h"
#include "frame/utils/GameUtlis.h"
#include "game/board/ConfigurationMgr.h"
#include "ui/GComponent.h"

namespace {

using board_game_test::BoardGameTest;
using RUVU::Block;
using RUVU::BlockEnum;

// The whole game is started for each test, because a block takes its visual from pools and its
// label from the rules table of the running game. Image and Label read that visual, so they are
// called before the block is recycled.
class BlockTest : public BoardGameTest {
protected:
    void SetUp() override { Start(); }
    static std::string Image(const Block& block) { return block.component()->GetChild("_Img")->icon(); }
    static std::string Label(const Block& block) { return block.component()->GetChild("_Text")->text(); }
};

// The new value is the old one times 2 to the power N - 1: five blocks of 8 give 8 * 16 = 128, and
// a count of 1 changes nothing.
TEST_F(BlockTest, AMergeOfNBlocksRaisesTheValueByNMinusOneLevels) {
    const struct {
        int count;
        int64_t value;
    } cases[] = {{1, 8}, {2, 16}, {3, 32}, {4, 64}, {5, 128}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        auto block = std::make_shared<Block>();
        block->SetType(8);
        block->Uplevel(c.count);
        EXPECT_EQ(block->GetBlockType(), c.value);
        // Value and level are read separately, so this checks that a raise keeps them in step: 128
        // goes with level 7.
        EXPECT_EQ(block->GetLevel(), KXBASE::GameUtlis::ExpToLog(c.value));
        block->RecycleSelf();
    }
}

// Whatever the count, a raise stops at the highest level; values near it never overflow.
TEST_F(BlockTest, ARaiseStopsAtTheHighestLevel) {
    // A quarter of the top is two levels below it, so a count of 3 lands exactly on the top and 4
    // would pass it by one. The case {2, 35} asks for 34 levels from level 1, which covers a long
    // raise from the bottom.
    const int64_t top = int64_t{1} << RUVU::GameConfig::MaxLevel;
    const struct {
        int64_t value;
        int count;
    } cases[] = {{top / 4, 3}, {top / 4, 4}, {top, 2}, {top, 34}, {top, 35}, {2, 35}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " by " + std::to_string(c.count));
        auto block = std::make_shared<Block>();
        block->SetType(c.value);
        block->Uplevel(c.count);
        EXPECT_EQ(block->GetBlockType(), top);
        EXPECT_EQ(block->GetLevel(), RUVU::GameConfig::MaxLevel);
        block->RecycleSelf();
    }
}

TEST_F(BlockTest, ValueZeroLeavesTheLookAsItWas) {
    auto block = std::make_shared<Block>();
    block->SetType(64);
    // The look is copied before the second SetType, so the checks compare against what 64 showed.
    // Zero replaces the value but not the image, label or trail.
    const std::string image = Image(*block), label = Label(*block);
    const engine::Color trail = block->trail().color;
    block->SetType(0);
    EXPECT_EQ(block->GetBlockType(), 0);
    EXPECT_EQ(Image(*block), image);
    EXPECT_EQ(Label(*block), label);
    EXPECT_EQ(block->trail().color, trail);
}

// Above level 11 the looks cycle in tens; the label still comes from the rules table.
TEST_F(BlockTest, LevelsTwelveTwentyTwoAndThirtyTwoLookLikeLevelTwo) {
    auto two = std::make_shared<Block>();
    two->SetType(4);
    for (int level : {12, 22, 32}) {
        SCOPED_TRACE(level);
        auto block = std::make_shared<Block>();
        // The one being shifted has to be 64-bit: level 32 does not fit in an int.
        block->SetType(int64_t{1} << level);
        EXPECT_EQ(Image(*block), Image(*two));
        // Pins the tile itself, since the comparison above would also hold if both blocks showed
        // the same wrong one.
        EXPECT_EQ(Image(*block), "ui://biuvi7g2eskh9");
        EXPECT_EQ(block->trail().color, two->trail().color);
        EXPECT_EQ(Label(*block), game().ConfigurationMgr->GetName(level));
    }
}

TEST_F(BlockTest, EveryDisplayIndexHasItsOwnTileAndColour) {
    std::vector<std::string> images;
    for (int level = 1; level <= 11; ++level) {
        auto block = std::make_shared<Block>();
        block->SetType(int64_t{1} << level);
        // Levels start at 1 and the colour list at 0, hence level - 1 in the check below.
        images.push_back(Image(*block));
        EXPECT_EQ(block->trail().color, RUVU::GameConfig::BlockColor()[level - 1]);
    }
    // std::unique finds only neighbouring duplicates, so the images are sorted first; it returns
    // the end when no two are equal.
    std::sort(images.begin(), images.end());
    EXPECT_EQ(std::unique(images.begin(), images.end()), images.end());
}

// A rainbow visual goes back to the rainbow pool whatever kind the block was given since.
TEST_F(BlockTest, ARecycledRainbowVisualNeverServesANormalBlock) {
    auto rainbow = board().CreatTargetBlock({0, 0}, 8, BlockEnum::RainbowBlock);
    // Kept only to compare identities; it is not dereferenced after the block is recycled.
    const ui::GComponent* visual = rainbow->component().get();
    rainbow->SetPropType(BlockEnum::NormalBlock);
    rainbow->RecycleSelf();
    auto normal = std::make_shared<Block>();
    EXPECT_NE(normal->component().get(), visual);
    // Getting the same visual back shows that it went to the rainbow pool and was not merely
    // dropped.
    auto again = std::make_shared<Block>(BlockEnum::RainbowBlock);
    EXPECT_EQ(again->component().get(), visual);
}

// A block merged again mid-flash goes back to its pool with its effects: its visual serves the next
// block clean, and nothing it showed stays on the board.
TEST_F(BlockTest, NoEffectOutlivesItsBlock) {
    // Counts direct children only, so effects inside the visual and overlays beside it in the
    // layer are measured separately.
    auto visible = [](const ui::GComponent& parent) {
        int count = 0;
        for (const auto& child : parent.children()) count += child->visible() ? 1 : 0;
        return count;
    };
    auto block = board().CreatTargetBlock({0, 0}, 8, BlockEnum::NormalBlock);
    const ui::GComponentPtr visual = block->component();
    ui::GComponent& layer = *visual->parent();
    // Baselines taken before any effect starts; every later count is compared with these.
    const int inside = visible(*visual), around = visible(layer);
    block->HighCombine();
    block->HighLevel();
    block->HighLight();
    block->ShowBoxLight();
    // Stops while the effects are still playing, so recycling has to end them itself.
    app().Seconds(0.3f);
    block->RecycleSelf();
    // One less than before: the block's own visual has left the layer, and no overlay has stayed
    // behind.
    EXPECT_EQ(visible(layer), around - 1) << "the overlays around the block went with it";

    auto again = std::make_shared<Block>();
    // The checks that follow mean something only if the new block got the very visual that was
    // flashing, so the test stops here otherwise.
    ASSERT_EQ(again->component(), visual);
    again->SetParent(layer.shared_from_this()->As<ui::GComponent>());
    EXPECT_EQ(visible(*visual), inside);
    // Gives anything left over from the first block's effects time to show up on the reused visual
    // or in the layer.
    app().Seconds(2);
    EXPECT_EQ(visible(*visual), inside);
    EXPECT_EQ(visible(layer), around);
    again->HighCombine();
    app().Seconds(2);
    EXPECT_EQ(visible(*visual), inside) << "a flash of the new block ends by itself";
}

TEST_F(BlockTest, CellsSitOnTheBoardGrid) {
    const auto& cells = board().GetArrayPos();
    for (int i = 0; i < RUVU::GameConfig::Row; ++i)
        for (int j = 0; j < RUVU::GameConfig::Column; ++j) {
            // The row i sets y and the column j sets x, with 190 between centres. Cell [6][2], the
            // launch position checked below, is at x 155 + 380 = 535 and y 465 + 1140 = 1605.
            EXPECT_EQ(cells[i][j].x, 155 + 190 * j);
            EXPECT_EQ(cells[i][j].y, 465 + 190 * i);
        }
    // The waiting block starts in the middle of the launch row.
    EXPECT_EQ(board().GetControlBlock()->GetArrayPos(), (RUVU::Vector2Int{6, 2}));
    EXPECT_EQ(board().GetControlBlock()->GetPos(), cells[6][2]);
}

}  // namespace
