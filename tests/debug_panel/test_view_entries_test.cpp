// The panel's list as testers rely on it: every entry in order with its kind, the block entries'
// values, the balances booked, and the number inputs that refuse what cannot be booked.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TestPanelTest.h"
#include "game/board/BoardMgr.h"
#include "game/board/ConfigurationMgr.h"
#include "game/board/TestConfig.h"
#include "reward/ledger/RewardPresenter.h"
#include "ui/UIPackage.h"

namespace {

using Reward::RewardItemType;
using Reward::RewardPresenter;
using test_panel_test::TestPanelTest;

// The raw balance in atoms of 0.0001, so 2.5 reads as 25000 and no rounding for display can hide a
// remainder.
int64_t Atoms(RewardItemType type) { return RewardPresenter::Instance()->GetAtomCount(type); }

// The titles in list order, each with its kind: L line, B button, I input, T two inputs, M result.
std::vector<std::string> Listed(ui::GList& list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list.numChildren(); ++i) {
        ui::GComponent* item = list.GetChildAt(i)->asCom();
        // The kind comes from the package item's name, found through the entry's resource URL; the
        // package must be loaded, as the result is dereferenced unchecked.
        const std::string url = ui::UIPackage::GetItemByURL(item->resourceURL())->name;
        // The suffix test is case-sensitive, which keeps TestCom and TestTcom apart. Any other
        // name falls through to M.
        const char kind = url.ends_with("Line") ? 'L' : url.ends_with("TestBtn") ? 'B'
                        : url.ends_with("TestCom") ? 'I' : url.ends_with("TestTcom") ? 'T' : 'M';
        entries.push_back(std::string(1, kind) + " " + item->GetChild("title")->text());
    }
    return entries;
}

TEST_F(TestPanelTest, TheListHoldsEveryEntryInOrder) {
    Start();
    Open();
    const std::string dashes = "----------------------------";
    std::vector<std::string> expected = {"L " + dashes + "广告模块" + dashes, "B 广告-Video", "B 广告-Full",
                                         "L " + dashes + "游戏币模块" + dashes};
    for (const char* gold : {"100000", "1000000", "10000000", "100000000", "1000000000"})
        expected.push_back(std::string("B 增加金币+") + gold);
    expected.push_back("B 清除金币");
    for (const char* cash : {"0.001", "0.05", "0.5", "10", "50", "100", "1000", "10000", "9999.99"})
        expected.push_back(std::string("B 增加钻石+") + cash);
    for (const char* e : {"I 增加钻石", "I 增加金币", "B 清除钻石", "B 游戏币开关"}) expected.push_back(e);
    expected.push_back("L " + dashes + "方块生成模块" + dashes);
    expected.push_back("B 测试界面");
    // Labels are compared exactly, so the mixed case matters: 2048K is followed by 4096k. There is
    // no 128 entry between 64 and 256.
    for (const char* block : {"16", "32", "64", "256", "512", "1024", "2048", "4096", "8192", "16K", "32K", "64K",
                              "128K", "256K", "512K", "1024K", "2048K", "4096k", "8192k", "16M", "32M", "64M",
                              "128M", "256M", "512M", "1024M"})
        expected.push_back(std::string("B ") + block);
    expected.push_back("L " + dashes + "选择模块" + dashes);
    for (const char* e : {"B 打开游戏选择", "B 皮肤碎片全满", "B 清空全部皮肤碎片", "B 皮肤测试按钮"}) expected.push_back(e);
    expected.push_back("L " + dashes + "游戏模块" + dashes);
    // 新方块奖励-256 is really listed twice, which is why Entry and TapButton take an index besides the
    // key.
    for (const char* e : {"B 评分引导", "B 新方块奖励-16", "B 新方块奖励-32", "B 重复128方块金币奖励",
                          "B 重复128方块钻石奖励", "B 皮肤弹窗", "B 新方块奖励-256", "B 新方块奖励-256", "B 复活弹窗",
                          "B 大转盘", "B 生成彩虹方块", "B 随机升级", "B 随机消除"})
        expected.push_back(e);
    expected.push_back("L " + dashes + "权重模块" + dashes);
    for (const char* e : {"I 根据最大方块生成权重", "I 钻石系数", "I 金币系数", "T 大转盘结算权重"}) expected.push_back(e);
    // This title ends in a count that belongs to the running game, so it is read from the tables
    // instead of being written out.
    expected.push_back("M 道具生成权重:方块数量->+" + std::to_string(game().ConfigurationMgr->GetCurrentCount()));
    EXPECT_EQ(Listed(List()), expected);
}

// A drag that starts in the gap between two buttons of a row scrolls the list, and taps neither.
TEST_F(TestPanelTest, TheListScrollsFromADragBetweenTwoButtons) {
    Start();
    Open();
    ui::GList& list = List();
    // The positions are read straight from the items below, so any pending layout has to be done
    // first.
    list.EnsureBoundsCorrect();
    const ui::GObject* left = nullptr;
    for (int i = 0; i + 1 < list.numChildren() && !left; ++i) {
        const ui::GObject* item = list.GetChildAt(i).get();
        const ui::GObject* next = list.GetChildAt(i + 1).get();
        // Equal y puts both in one row, and next must start beyond the right edge of item, leaving
        // a real gap. The loop ends at the first such pair.
        if (item->y() == next->y() && next->x() > item->x() + item->width()) left = item;
    }
    ASSERT_NE(left, nullptr) << "two buttons side by side";
    // A local x of width + 6 lies just outside the left button, halfway down its height.
    const ui::Vector2 gap = left->LocalToGlobal({left->width() + 6, left->height() / 2});
    app().Press(gap.x, gap.y);
    // Six moves of 50 units with a frame before each, so the list sees a drag and not one jump.
    // The first step already exceeds the 10 units of UIConfig::touchDragSensitivity.
    for (float up = 50; up <= 300; up += 50) {
        app().Frames(1);
        app().Move(gap.x, gap.y - up);
    }
    app().Frames(1);
    // The list follows the finger one to one: 300 units up scroll it by 300, with nothing lost to
    // the drag threshold.
    EXPECT_FLOAT_EQ(list.scrollPane()->posY(), 300);
    app().Release(gap.x, gap.y - 300);
    app().Seconds(1);
    EXPECT_GT(list.scrollPane()->posY(), 300) << "and glides on";
    // A tapped button entry closes the panel, so a panel still open shows that the press and
    // release were not taken as a tap.
    EXPECT_TRUE(IsOpen()) << "no entry was tapped";
}

TEST_F(TestPanelTest, BlockEntriesMakeTheNextBlockExactlyTheirValue) {
    Start();
    // K and k both stand for 1024 and M for 1024 * 1024: 16K is 16384, 4096k is 4194304 and 1024M
    // is 1073741824.
    const std::pair<const char*, int64_t> cases[] = {
        {"16", 16}, {"64", 64}, {"256", 256}, {"16K", 16384}, {"4096k", 4194304}, {"1024M", 1073741824}};
    for (const auto& [label, value] : cases) {
        SCOPED_TRACE(label);
        TapButton(label);
        EXPECT_FALSE(IsOpen());
        ASSERT_NE(board().GetControlBlock(), nullptr);
        EXPECT_EQ(board().GetControlBlock()->GetBlockType(), value);
    }
}

TEST_F(TestPanelTest, TheTestBoardIsLoaded) {
    Start();
    TapButton("测试界面");
    // The last row of the board is left out of the comparison.
    for (int row = 0; row < RUVU::GameConfig::Row - 1; ++row)
        for (int column = 0; column < RUVU::GameConfig::Column; ++column) {
            const RUVU::BlockPtr& cell = board().GetBlockArray()[row][column];
            // An empty cell is a null pointer on the board and 0 in TestArray.
            EXPECT_EQ(cell ? cell->GetBlockType() : 0, RUVU::TestConfig::TestArray[row][column]) << row << "," << column;
        }
}

TEST_F(TestPanelTest, BalanceEntriesBookTheirAmountsAndTheClearsLeaveNothing) {
    Start();
    struct Case {
        const char* label;
        RewardItemType type;
        int64_t atoms;
    };
    // One unit is 10000 atoms: 0.001 books 10, 0.05 books 500 and 9999.99 books 99999900.
    const Case cases[] = {
        {"增加钻石+0.001", RewardItemType::Cash, 10},           {"增加钻石+0.05", RewardItemType::Cash, 500},
        {"增加钻石+9999.99", RewardItemType::Cash, 99999900},   {"增加钻石+10000", RewardItemType::Cash, 100000000},
        {"增加金币+100000", RewardItemType::Gold, 1000000000},   {"增加金币+1000000000", RewardItemType::Gold, 10000000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The balance grows from case to case, so each entry is judged by its difference alone.
        const int64_t before = Atoms(c.type);
        TapButton(c.label);
        EXPECT_EQ(Atoms(c.type) - before, c.atoms);
    }
    // These add 111000000 gold to what the cases booked, so the clear has to remove a sum of many
    // bookings.
    for (const char* label : {"增加金币+100000000", "增加金币+10000000", "增加金币+1000000"}) TapButton(label);
    TapButton("清除金币");
    EXPECT_EQ(Atoms(RewardItemType::Gold), 0);
    TapButton("增加钻石+0.5");
    TapButton("清除钻石");
    EXPECT_EQ(Atoms(RewardItemType::Cash), 0);
}

TEST_F(TestPanelTest, NumberInputsBookWhatParsesAndShowWhyTheRestIsRefused) {
    Start();
    Open();
    const std::string cash = Submit("增加钻石", "2.5");
    // An absolute balance is expected, so the test relies on starting with no cash and no gold.
    EXPECT_EQ(Atoms(RewardItemType::Cash), 25000);
    EXPECT_EQ(cash, "2.5");
    const std::string gold = Submit("增加金币", "300");
    EXPECT_EQ(Atoms(RewardItemType::Gold), 3000000);
    EXPECT_EQ(gold, RewardPresenter::Instance()->goldString());
    // These are refused by both balance inputs and by the second input of the wheel weights, where
    // the first holds a valid 1. 99999999999999 is a proper number but above the 1e12 limit.
    for (const char* text : {"abc", "", "1e300", "nan", "inf", "99999999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_NE(Submit("增加钻石", text).find(text), std::string::npos);
        // After a successful booking this field shows the gold balance, so any other text means a
        // refusal.
        EXPECT_NE(Submit("增加金币", text), RewardPresenter::Instance()->goldString());
        EXPECT_NE(Submit("大转盘结算权重", "1", text).find(text), std::string::npos);
    }
    // Taking 100 needs 1000000 atoms and only 25000 are there. The refusal gives the balance in
    // units, 2.5.
    EXPECT_EQ(Submit("增加钻石", "-100"), "more than the balance of 2.5");
    EXPECT_EQ(Submit("增加金币", "0.00001"), "finer than 0.0001: 1e-05");
    // Both balances still hold the first two bookings, so none of the refused inputs booked even a
    // part.
    EXPECT_EQ(Atoms(RewardItemType::Cash), 25000);
    EXPECT_EQ(Atoms(RewardItemType::Gold), 3000000);
    // Taking exactly the whole balance is allowed and leaves 0.
    EXPECT_EQ(Submit("增加钻石", "-2.5"), "0");
    EXPECT_EQ(Atoms(RewardItemType::Cash), 0);
    EXPECT_TRUE(IsOpen());
}

}  // namespace
