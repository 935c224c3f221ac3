// SUIExtend's geometry, points between objects, controller pages and children from URLs, and the
// top overlay layer.
#include "DialogTest.h"
#include "presenter/dialog/STopUILayer.h"
#include "presenter/dialog/SUIExtend.h"

namespace presenter_test {
namespace {

using Master::SUIExtend;

// Checks helpers that compute positions from an object's size, scale and pivot, convert points
// between objects, switch controller pages and create children, and then the overlay layer. The
// geometry tests use bare shapes with round numbers, so the expected values can be worked out by
// hand; the controller and child tests borrow the content of an open dialog. Setters are checked
// through the matching getters, which have fixed expectations of their own.
class DialogUIExtendTest : public DialogTest {};

// A 50 x 40 object at (100, 200) scaled (2, 0.5), with its pivot at the centre.
std::shared_ptr<ui::GGraph> Node(bool anchor) {
    auto node = std::make_shared<ui::GGraph>();
    node->SetSize(50, 40);
    node->SetScale(2, 0.5f);
    // With the anchor set, x and y place the pivot; without it they place the top left corner. The
    // scaled size is 100 x 20, so the left edge is at 100 without the anchor and at 100 - 0.5 *
    // 100 = 50 with it.
    node->SetPivot(0.5f, 0.5f, anchor);
    node->SetXY(100, 200);
    return node;
}

TEST_F(DialogUIExtendTest, EdgesCountThePivotOnlyWhenItIsTheAnchor) {
    struct Case { bool anchor; float left, centerX, right, top, centerY, bottom, fromRight, fromBottom; };
    // The last two values are the distance from the position to the far edge plus the 10 passed
    // in. Without the anchor that is 100 + 10 = 110 and 20 + 10 = 30, with it 50 + 10 = 60 and 10
    // + 10 = 20.
    for (const Case& c : {Case{false, 100, 150, 200, 200, 210, 220, 110, 30},
                          Case{true, 50, 100, 150, 190, 200, 210, 60, 20}}) {
        auto node = Node(c.anchor);
        SCOPED_TRACE(c.anchor ? "anchor" : "pivot only");
        EXPECT_FLOAT_EQ(SUIExtend::GetLeftX(node.get()), c.left);
        EXPECT_FLOAT_EQ(SUIExtend::GetCenterX(node.get()), c.centerX);
        EXPECT_FLOAT_EQ(SUIExtend::GetRightX(node.get()), c.right);
        EXPECT_FLOAT_EQ(SUIExtend::GetTopY(node.get()), c.top);
        EXPECT_FLOAT_EQ(SUIExtend::GetCenterY(node.get()), c.centerY);
        EXPECT_FLOAT_EQ(SUIExtend::GetBottomY(node.get()), c.bottom);
        EXPECT_FLOAT_EQ(SUIExtend::GetFromRightX(node.get(), 10), c.fromRight);
        EXPECT_FLOAT_EQ(SUIExtend::GetFromBottomY(node.get(), 10), c.fromBottom);
        // The GetTo functions are the inverse: given where the centre or edge should be, they
        // return the position to set. Feeding in the node's own edge must give back its x of 100
        // or y of 200.
        EXPECT_FLOAT_EQ(SUIExtend::GetToCenterX(node.get(), c.centerX), 100);
        EXPECT_FLOAT_EQ(SUIExtend::GetToRightX(node.get(), c.right), 100);
        EXPECT_FLOAT_EQ(SUIExtend::GetToCenterY(node.get(), c.centerY), 200);
        EXPECT_FLOAT_EQ(SUIExtend::GetToBottomY(node.get(), c.bottom), 200);
    }
}

TEST_F(DialogUIExtendTest, SettersPutTheNamedPointWhereAsked) {
    using Get = float (*)(const ui::GObject*);
    // A null y getter marks a setter that works on x alone; the loop then expects y to stay at
    // 200.
    struct Case { const char* name; void (*set)(ui::GObject*, float, float); Get x, y; };
    const Case cases[] = {
        {"centre", SUIExtend::SetToCenter, SUIExtend::GetCenterX, SUIExtend::GetCenterY},
        {"centre bottom", SUIExtend::SetToCenterBottom, SUIExtend::GetCenterX, SUIExtend::GetBottomY},
        {"centre top", SUIExtend::SetToCenterTop, SUIExtend::GetCenterX, SUIExtend::GetTopY},
        {"left bottom", SUIExtend::SetToLeftBottom, SUIExtend::GetLeftX, SUIExtend::GetBottomY},
        {"left top", SUIExtend::SetToLeftTop, SUIExtend::GetLeftX, SUIExtend::GetTopY},
        {"left", [](ui::GObject* n, float x, float) { SUIExtend::SetToLeft(n, x); }, SUIExtend::GetLeftX, nullptr},
        {"right", [](ui::GObject* n, float x, float) { SUIExtend::SetToRight(n, x); }, SUIExtend::GetRightX, nullptr},
    };
    for (const Case& c : cases)
        for (bool anchor : {false, true}) {
            // A new node for each run, since the setter moves it.
            auto node = Node(anchor);
            c.set(node.get(), 500, 700);
            EXPECT_FLOAT_EQ(c.x(node.get()), 500) << c.name << " anchor " << anchor;
            if (c.y) EXPECT_FLOAT_EQ(c.y(node.get()), 700) << c.name << " anchor " << anchor;
            else EXPECT_FLOAT_EQ(node->y(), 200) << c.name << " moves only x";
        }
}

TEST_F(DialogUIExtendTest, CentringOnAnotherObjectMovesByTheDistanceOfTheCentres) {
    // One node is anchored and the other is not, so copying the position would leave the centres
    // apart. The target's centre is at (50, 10) once it is moved to the origin.
    auto node = Node(true);
    auto target = Node(false);
    target->SetXY(0, 0);
    SUIExtend::SetToCenter(node.get(), target.get());
    EXPECT_EQ(SUIExtend::GetLocalCenterXY(node.get()), SUIExtend::GetLocalCenterXY(target.get()));
    SUIExtend::SetLocalCenterXY(node.get(), {1, 2});
    EXPECT_EQ(SUIExtend::GetLocalCenterXY(node.get()), (ui::Vector2{1, 2}));
}

TEST_F(DialogUIExtendTest, APointOfOneObjectIsGivenInAnothersSpace) {
    auto holder = std::make_shared<ui::GComponent>();
    holder->SetXY(100, 100);
    auto self = std::make_shared<ui::GGraph>();
    self->SetSize(40, 60);
    self->SetXY(10, 20);
    holder->AddChild(self);
    auto target = std::make_shared<ui::GComponent>();
    target->SetXY(300, 400);
    root->AddChild(holder);
    root->AddChild(target);
    // The middle of self is at 100 + 10 + 20 = 130 and 100 + 20 + 30 = 150 on the root; less the
    // target's (300, 400) that is (-170, -250).
    EXPECT_EQ(SUIExtend::ConvertToTargetXY(self.get(), target.get(), 0.5f, 0.5f), (ui::Vector2{-170, -250}));
    self->SetPivot(0.5f, 0.5f, true);
    // As an anchor the pivot sits at (10, 20) in the holder, so the middle is now at (110, 120) on
    // the root, which gives (-190, -280).
    EXPECT_EQ(SUIExtend::ConvertToTargetXY(self.get(), target.get(), 0.5f, 0.5f), (ui::Vector2{-190, -280}));
    // From the anchored middle the far corner is half the size further, 20 and 30, which lands on
    // the first result again.
    EXPECT_EQ(SUIExtend::ConvertToTargetXY(self.get(), target.get(), 1, 1), (ui::Vector2{-170, -250}));
}

TEST_F(DialogUIExtendTest, ControllerPagesAreSetAndReadOnlyWhereTheControllerExists) {
    auto dialog = FramedDialog::OpenDialog();
    ui::GComponent* content = dialog->contentPane().get();
    EXPECT_TRUE(SUIExtend::IsControllerPage(content, "state", "idle"));
    EXPECT_EQ(SUIExtend::ApplyControllerPage(content, "state", "busy"), content);
    EXPECT_TRUE(SUIExtend::IsControllerPage(content, "state", "busy"));
    // An unknown controller is passed over in silence: the component comes back for chaining,
    // nothing is logged, and asking for its page gives false.
    EXPECT_EQ(SUIExtend::ApplyControllerPage(content, "nope", "busy"), content);
    EXPECT_FALSE(SUIExtend::IsControllerPage(content, "nope", "busy"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(DialogUIExtendTest, AChildMadeFromAURLIsAddedAndTyped) {
    auto dialog = FramedDialog::OpenDialog();
    ui::GComponent* content = dialog->contentPane().get();
    auto button = SUIExtend::AddChildWithURL<ui::GButton>(content, "ui://DialogTest/Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parent(), content);
    // The item exists but is a button, so asking for a list gives null; an unknown item below does
    // the same.
    EXPECT_EQ(SUIExtend::AddChildWithURL<ui::GList>(content, "ui://DialogTest/Button"), nullptr);
    EXPECT_EQ(SUIExtend::AddChildWithURL(content, "ui://DialogTest/Ghost"), nullptr);
}

TEST_F(DialogUIExtendTest, TheTopLayerSitsAboveEverythingWithNamedLayersThatFollowTheRoot) {
    Master::STopUILayer& top = Master::STopUILayer::instance();
    EXPECT_EQ(&Master::STopUILayer::instance(), &top);
    EXPECT_EQ(top.name(), "UITopLayer");
    EXPECT_EQ(top.parent(), root.get());
    EXPECT_EQ(top.sortingOrder(), 1000);
    // Indexing creates the layer on first use, and GetLayer then finds the same one.
    ui::GComponent* fly = top["fly"];
    EXPECT_EQ(top.GetLayer("fly"), fly);
    EXPECT_EQ(fly->name(), "fly");
    EXPECT_EQ(fly->parent(), &top);
    // The order can be set on a layer not asked for before; the call returns that layer.
    EXPECT_EQ(top.SetLayerOrder("tips", 5)->sortingOrder(), 5);
    // Both the overlay and the layer inside it must take the new size.
    root->SetSize(1200, 2100);
    EXPECT_EQ(top.size(), (ui::Vector2{1200, 2100}));
    EXPECT_EQ(fly->size(), (ui::Vector2{1200, 2100}));
    // Touches go through the empty overlay to what is below.
    int below = 0;
    auto button = std::make_shared<ui::GGraph>();
    button->DrawRect(100, 100, 0, ui::Color::Black(), ui::Color::White());
    button->onClick.Add([&] { ++below; });
    // Added after the overlay, but the overlay's sorting order of 1000 keeps it on top, so the tap
    // has to pass through it to reach this button.
    root->AddChild(button);
    app.Tap(50, 50);
    EXPECT_EQ(below, 1);
}

}  // namespace
}  // namespace presenter_test
