// Controllers with gears, relations on resizes, groups.
#include "UiTest.h"

namespace ui_test {
namespace {

using namespace ui;

// Checks how a child's place, size and look follow a controller's page, another object's geometry
// or its group. LayoutTest builds one small tree, and its tests attach gears, relations or a group
// to the child, change the source and read the child's properties back. Values flow both ways
// through a gear: a page change applies the stored value, and setting the property stores it for
// the current page. RelationTest runs the same tree once for each relation type.
Gear::Value At(Vector2 v) {
    Gear::Value g;
    g.vec = v;
    return g;
}

// Expected numbers in the tests derive from this tree: the child is 100 x 100 at (10, 10) in a
// parent of 1000 x 1000. `c1` is a plain pointer to a controller that lives with `com`, so it must
// not be used once `com` is gone.
class LayoutTest : public UiTest {
protected:
    // A component with controller c1 (a, b, c) and a child whose gears follow it.
    void SetUp() override {
        // The base set-up comes first because `root` is needed below.
        UiTest::SetUp();
        com = Com("com", 0, 0, 1000, 1000);
        c1 = &com->AddController("c1", {"a", "b", "c"});
        child = Box("child", 10, 10, 100, 100);
        com->AddChild(child);
        root->AddChild(com);
    }
    GComponentPtr com;
    Controller* c1 = nullptr;
    GGraphPtr child;
};

TEST_F(LayoutTest, GearsApplyEachPagesValuesAndTheDefaultElsewhere) {
    // Making a gear takes the child's present state as its default, so gears are added before the
    // page changes.
    Gear& xy = child->AddGear(GearType::XY, c1);
    xy.SetPageValue(1, At({300, 400}));
    Gear& look = child->AddGear(GearType::Look, c1);
    Gear::Value dim;
    dim.alpha = 0.5f;
    dim.grayed = true;
    dim.touchable = false;
    look.SetPageValue(1, dim);
    Gear& color = child->AddGear(GearType::Color, c1);
    Gear::Value red;
    red.color = {1, 0, 0, 1};
    color.SetPageValue(2, red);
    Gear& display = child->AddGear(GearType::Display, c1);
    // Pages are counted from 0, so a and b show the child and c hides it.
    display.SetShownPages({0, 1});

    c1->SetSelectedPage("b");
    EXPECT_EQ(child->xy(), (Vector2{300, 400}));
    EXPECT_FLOAT_EQ(child->alpha(), 0.5f);
    EXPECT_TRUE(child->grayed());
    EXPECT_FALSE(child->touchable());
    EXPECT_TRUE(child->shown());
    // Page c has a value only in the color gear; position and look fall back to their defaults
    // instead of keeping what b had set.
    c1->SetSelectedPage("c");
    EXPECT_EQ(child->xy(), (Vector2{10, 10}));  // the default: as it was when the gear was made
    EXPECT_FLOAT_EQ(child->alpha(), 1);
    EXPECT_EQ(child->color(), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(child->shown());
    EXPECT_TRUE(child->visible());  // hidden by the gear, not by its own flag
    EXPECT_EQ(c1->previousPage(), "b");
}

TEST_F(LayoutTest, SettingAPropertyOnAPageRecordsItForThatPage) {
    Gear& xy = child->AddGear(GearType::XY, c1);
    xy.SetPageValue(1, At({300, 400}));
    c1->SetSelectedIndex(1);
    // Page 1 is selected, so this overwrites its stored (300, 400). Page 0 keeps the default (10,
    // 10).
    child->SetXY(333, 444);
    c1->SetSelectedIndex(0);
    EXPECT_EQ(child->xy(), (Vector2{10, 10}));
    c1->SetSelectedIndex(1);
    EXPECT_EQ(child->xy(), (Vector2{333, 444}));
}

// A child taken out of its component (a card flying on the top layer) may outlive it: its gears then
// forget the gone controller and keep the values it sets.
TEST_F(LayoutTest, AGearOutlivingItsControllerForgetsIt) {
    Gear& xy = child->AddGear(GearType::XY, c1);
    xy.SetPageValue(1, At({300, 400}));
    c1->SetSelectedIndex(1);
    // The child moves to the root first, so that it does not go with its component. The component
    // is held by both the root and the fixture, and both must let go before its controller is
    // destroyed.
    root->AddChild(child);
    root->RemoveChild(com.get());
    com.reset();
    EXPECT_EQ(xy.controller(), nullptr);
    child->SetXY(50, 60);
    // With no controller there is no page to apply; a gear still using page 1 would pull the child
    // back to (300, 400).
    xy.Apply(false);
    EXPECT_EQ(child->xy(), (Vector2{50, 60}));
}

TEST_F(LayoutTest, ATweenedGearMovesOverTime) {
    Gear& xy = child->AddGear(GearType::XY, c1);
    xy.SetPageValue(1, At({210, 10}));
    xy.SetTween(0.5f, tween::Ease::Linear);
    c1->SetSelectedIndex(1);
    EXPECT_EQ(child->xy(), (Vector2{10, 10}));
    Step(0.25f);
    // Half of the 0.5 seconds covers half of the 200 units: 10 + 100 = 110. The tolerance of 5
    // units is 0.0125 seconds of movement.
    EXPECT_NEAR(child->x(), 110, 5);
    // The steps add up to 0.75 seconds, past the end, and the child still stops exactly at 210.
    Step(0.5f);
    EXPECT_EQ(child->xy(), (Vector2{210, 10}));
}

TEST_F(LayoutTest, ControllerChangesFireOnceAndUnknownPagesAreRefused) {
    int changes = 0;
    c1->onChanged.Add([&] { ++changes; });
    c1->SetSelectedPage("b");
    c1->SetSelectedPage("b");
    EXPECT_EQ(changes, 1);
    // An unknown name and an index beyond the three pages each leave page b selected, fire no
    // change and report one error.
    c1->SetSelectedPage("nope");
    c1->SetSelectedIndex(7);
    EXPECT_EQ(c1->selectedPage(), "b");
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("nope"), std::string::npos);
}

struct RelationCase {
    RelationType type;
    Rect expected;  // the child after the parent grows from 1000 x 1000 to 1200 x 1100
};

// Inherits the tree from LayoutTest and adds only the parameter, so each case starts with a fresh
// child.
class RelationTest : public LayoutTest, public ::testing::WithParamInterface<RelationCase> {};

TEST_P(RelationTest, AChildFollowsItsParentsResize) {
    // The relation has to exist before the resize, since it reacts to the change in the parent's
    // size.
    child->AddRelation(com.get(), GetParam().type);
    com->SetSize(1200, 1100);
    Rect r{child->x(), child->y(), child->width(), child->height()};
    EXPECT_EQ(r, GetParam().expected);
}

// The parent grows by 200 x 100. Size relations add that growth to the child, center and middle
// move it by half (10 + 100 = 110 across, 10 + 50 = 60 down), right and bottom move it by the
// whole, and left leaves it alone.
INSTANTIATE_TEST_SUITE_P(Types, RelationTest,
                         ::testing::Values(RelationCase{RelationType::Size, {10, 10, 300, 200}},
                                           RelationCase{RelationType::Width, {10, 10, 300, 100}},
                                           RelationCase{RelationType::Height, {10, 10, 100, 200}},
                                           RelationCase{RelationType::Center_Center, {110, 10, 100, 100}},
                                           RelationCase{RelationType::Middle_Middle, {10, 60, 100, 100}},
                                           RelationCase{RelationType::Right_Right, {210, 10, 100, 100}},
                                           RelationCase{RelationType::Bottom_Bottom, {10, 110, 100, 100}},
                                           RelationCase{RelationType::Left_Left, {10, 10, 100, 100}}));

TEST_F(LayoutTest, RelationsToSiblingsFollowTheirMovesAndResizesAndEndWithThem) {
    auto label = Box("label", 120, 10, 50, 20);
    com->AddChild(label);
    // The label starts 10 units right of the child's right edge at 110, and the relation keeps
    // that gap: width 150 puts the edge at 160 and the label at 170, then x = 20 puts them at 170
    // and 180.
    label->AddRelation(child.get(), RelationType::Left_Right);
    child->SetWidth(150);
    EXPECT_EQ(label->x(), 170);
    child->SetX(20);
    EXPECT_EQ(label->x(), 180);
    com->RemoveChild(child);
    child.reset();  // the target is gone: nothing dangles
    com->SetSize(10, 10);
    EXPECT_EQ(label->x(), 180);
}

TEST_F(LayoutTest, CenterAndFullScreenFollowTheParent) {
    auto box = Box("box", 0, 0, 200, 100);
    root->AddChild(box);
    box->Center(true);
    // (1080 - 200) / 2 = 440 and (1920 - 100) / 2 = 910. Passing true keeps the box centered
    // later: at height 2340 its y becomes (2340 - 100) / 2 = 1120.
    EXPECT_EQ(box->xy(), (Vector2{440, 910}));
    auto full = Box("full", 0, 0, 1, 1);
    root->AddChild(full);
    full->MakeFullScreen();
    root->SetSize(1080, 2340);
    EXPECT_EQ(box->xy(), (Vector2{440, 1120}));
    EXPECT_EQ(full->size(), (Vector2{1080, 2340}));
}

TEST_F(LayoutTest, AGroupShowsHidesAndMovesItsMembers) {
    auto group = std::make_shared<GGroup>();
    com->AddChild(group);
    auto other = Box("other", 200, 50, 100, 100);
    com->AddChild(other);
    child->SetGroup(group.get());
    other->SetGroup(group.get());
    // The group's bounds enclose its members: from (10, 10) to the far corner of `other` at (300,
    // 150), which makes 290 x 140.
    EXPECT_EQ(group->xy(), (Vector2{10, 10}));
    EXPECT_EQ(group->size(), (Vector2{290, 140}));
    group->SetVisible(false);
    EXPECT_FALSE(child->shown());
    // The point lies inside the child, so a hidden group also keeps its members from taking
    // touches.
    EXPECT_EQ(root->HitTest({50, 50}), nullptr);
    group->SetVisible(true);
    // The group moves by (100, 10) and shifts each member by as much, so `other` goes from (200,
    // 50) to (300, 60).
    group->SetXY(110, 20);
    EXPECT_EQ(child->xy(), (Vector2{110, 20}));
    EXPECT_EQ(other->xy(), (Vector2{300, 60}));
}

}  // namespace
}  // namespace ui_test
