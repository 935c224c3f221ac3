// Lists: items from URLs and the pool, layouts, the item renderer, scrolling by drag (which
// cancels clicks) and by code, scroll events and the clipping of the list's area.
#include "UiTest.h"

namespace ui_test {
namespace {

using namespace ui;

class ListTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        UIPackage::AddPackage("Sample");
        list = std::make_shared<GList>();
        list->SetOverflow(Overflow::Scroll);
        list->SetSize(440, 400);
        list->SetXY(100, 100);
        list->SetLineGap(10);
        list->SetDefaultItem("ui://Sample/Row");  // rows are 440 x 90
        root->AddChild(list);
    }
    GListPtr list;
};

TEST_F(ListTest, ItemsComeFromThePoolAndAreLaidOut) {
    list->SetNumItems(6);
    ASSERT_EQ(list->numItems(), 6);
    list->EnsureBoundsCorrect();
    EXPECT_EQ(list->GetChildAt(3)->y(), 300);
    GObjectPtr third = list->GetChildAt(2);
    list->RemoveChildToPool(third.get());
    list->EnsureBoundsCorrect();
    EXPECT_EQ(list->GetChildAt(2)->y(), 200);
    EXPECT_EQ(list->AddItemFromPool(), third);  // reused
    EXPECT_EQ(list->AddItemFromPool("ui://Sample/Badge")->resourceURL(), "ui://smpl0001c2");
    EXPECT_EQ(list->AddItemFromPool("ui://Sample/Nothing"), nullptr);
}

TEST_F(ListTest, TheRendererFillsEveryItem) {
    list->itemRenderer = [](int i, GObject* item) { item->SetText("Row " + std::to_string(i)); };
    list->SetNumItems(4);
    list->SetNumItems(3);
    EXPECT_EQ(list->numItems(), 3);
    EXPECT_EQ(list->GetChildAt(2)->text(), "Row 2");
}

struct LayoutCase {
    ListLayoutType layout;
    Vector2 fourth;  // where the fourth 440 x 90 item goes in a 1000-wide, 400-high list
};

class ListLayoutTest : public ListTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ListLayoutTest, LayoutsPlaceItems) {
    list->SetSize(1000, 400);
    list->SetColumnGap(20);
    list->SetLayout(GetParam().layout);
    list->SetNumItems(4);
    list->EnsureBoundsCorrect();
    EXPECT_EQ(list->GetChildAt(3)->xy(), GetParam().fourth);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ListLayoutTest,
                         ::testing::Values(LayoutCase{ListLayoutType::SingleColumn, {0, 300}},
                                           LayoutCase{ListLayoutType::SingleRow, {1380, 0}},
                                           LayoutCase{ListLayoutType::FlowHorizontal, {460, 100}},
                                           LayoutCase{ListLayoutType::FlowVertical, {0, 300}}));

TEST_F(ListTest, DraggingScrollsCancelsTheClickAndReportsScrolls) {
    list->SetNumItems(10);  // 990 high in a 400-high view
    int itemClicks = 0, scrolls = 0;
    list->onClickItem.Add([&] { ++itemClicks; });
    list->onScroll.Add([&] { ++scrolls; });
    Press(200, 450);
    Move(200, 400);
    Move(200, 250);
    Release(200, 250);
    EXPECT_FLOAT_EQ(list->scrollPane()->posY(), 200);
    EXPECT_GT(scrolls, 0);
    EXPECT_EQ(itemClicks, 0);
    // The list's area clips: the item now under y = 150 inside the list is the third.
    EXPECT_EQ(root->HitTest({200, 150})->parent()->parent(), list.get());
    GObject* hit = root->HitTest({200, 150});
    while (hit->parent() != list.get()) hit = hit->parent();
    EXPECT_EQ(list->GetChildIndex(hit), 2);
    // Above the list nothing of it is hit, although scrolled items are there.
    EXPECT_EQ(root->HitTest({200, 90}), nullptr);
}

// A drag scrolls from wherever in the list it starts: on an item, in the gap between two items, on
// a button (whose tap the drag cancels).
TEST_F(ListTest, ADragFromAnywhereInTheListScrolls) {
    list->SetNumItems(10);  // rows at 0, 100, ... 900 of the content, 90 high
    GObjectPtr button = list->AddItemFromPool("ui://Sample/Button");  // 300 x 100 at 1000
    int buttonClicks = 0;
    button->onClick.Add([&] { ++buttonClicks; });
    // Scrolled to the end (700), a point y on the screen is y + 600 in the content.
    const struct {
        const char* start;
        float y;
    } cases[] = {{"a row", 150}, {"the gap between two rows", 195}, {"a button", 450}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        list->scrollPane()->SetPosY(700);
        Press(200, c.y);
        Move(200, c.y + 40);
        Move(200, c.y + 100);
        Release(200, c.y + 100);
        EXPECT_FLOAT_EQ(list->scrollPane()->posY(), 600);
    }
    EXPECT_EQ(buttonClicks, 0);
    // Without a drag the button takes its tap.
    list->scrollPane()->SetPosY(700);
    Tap(200, 450);
    EXPECT_EQ(buttonClicks, 1);
}

TEST_F(ListTest, ATapOnAnItemClicksIt) {
    list->SetNumItems(3);
    GObjectPtr clicked;
    list->onClickItem.Add([&](EventContext& c) { clicked = std::any_cast<GObjectPtr>(c.data()); });
    Tap(200, 100 + 100 + 45);
    EXPECT_EQ(clicked, list->GetChildAt(1));
}

TEST_F(ListTest, ScrollingIsClampedAndScrollToViewBringsAnItemIn) {
    list->SetNumItems(10);
    list->scrollPane()->SetPosY(5000);
    EXPECT_FLOAT_EQ(list->scrollPane()->posY(), 990 - 400);
    list->ScrollToView(0);
    EXPECT_FLOAT_EQ(list->scrollPane()->posY(), 0);
    list->ScrollToView(5);  // 500..590: its bottom at the view's bottom
    EXPECT_FLOAT_EQ(list->scrollPane()->posY(), 190);
    list->ScrollToView(9, true);
    EXPECT_FLOAT_EQ(list->scrollPane()->posY(), 190);
    Step(0.5f);
    EXPECT_FLOAT_EQ(list->scrollPane()->posY(), 590);
}

}  // namespace
}  // namespace ui_test
