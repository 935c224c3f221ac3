// Hit testing and touch events: what a touch reaches, bubbling, capture, clicks, touch ids.
#include "UiTest.h"

namespace ui_test {
namespace {

using namespace ui;

// The tests put boxes and components under root and either ask HitTest which object lies at a
// point or send touches with Press, Move, Release and Tap. A touch goes first to the object that
// was hit and then up through its parents. Capture and clicks depend on what happened at the
// press, so the order of calls within a touch matters. Listeners count or record their calls, and
// the checks compare these records.
class StageTest : public UiTest {};

TEST_F(StageTest, HitTestHonoursVisibilityTouchabilityAndSortingOrder) {
    // low covers 100 to 300 on both axes and high covers 150 to 350, so the point (200, 200) lies
    // in both and the order alone decides.
    auto low = Box("low", 100, 100, 200, 200);
    auto high = Box("high", 150, 150, 200, 200);
    root->AddChild(high);
    root->AddChild(low);  // added later: on top
    EXPECT_EQ(root->HitTest({200, 200}), low.get());
    // Sorting order is compared before the order of adding, so 1 lifts high over low, which keeps
    // the default.
    high->SetSortingOrder(1);  // now above, although earlier
    EXPECT_EQ(root->HitTest({200, 200}), high.get());
    high->SetVisible(false);
    EXPECT_EQ(root->HitTest({200, 200}), low.get());
    low->SetTouchable(false);
    // high is still hidden and low now lets touches through. Nothing is left to hit, and root does
    // not answer with itself.
    EXPECT_EQ(root->HitTest({200, 200}), nullptr);
    EXPECT_EQ(root->HitTest({1000, 1000}), nullptr);
}

TEST_F(StageTest, AnUntouchableComponentHidesItsChildren) {
    auto com = Com("com", 0, 0, 500, 500);
    auto child = Box("child", 0, 0, 100, 100);
    com->AddChild(child);
    root->AddChild(com);
    EXPECT_EQ(root->HitTest({50, 50}), child.get());
    // The child stays touchable itself; its parent's setting shuts out the whole subtree.
    com->SetTouchable(false);
    EXPECT_EQ(root->HitTest({50, 50}), nullptr);
}

TEST_F(StageTest, ClippingComponentsKeepTouchesOutsideFromTheirChildren) {
    auto clip = Com("clip", 100, 100, 200, 200);
    auto wide = Box("wide", -50, 0, 400, 100);  // sticks out on both sides
    clip->AddChild(wide);
    root->AddChild(clip);
    // On the stage wide runs from x 50 to 450 and clip from 100 to 300. The point x 60 is on wide
    // but outside clip, which makes no difference until overflow is hidden.
    EXPECT_EQ(root->HitTest({60, 150}), wide.get());
    clip->SetOverflow(Overflow::Hidden);
    EXPECT_EQ(root->HitTest({60, 150}), nullptr);
    EXPECT_EQ(root->HitTest({150, 150}), wide.get());
}

TEST_F(StageTest, OpaqueComponentsCatchTouchesOverTheirWholeArea) {
    auto com = Com("com", 0, 0, 400, 400);
    com->AddChild(Box("child", 0, 0, 50, 50));
    root->AddChild(com);
    // A component that is not opaque is hit through its children alone; its empty area lets
    // touches pass.
    EXPECT_EQ(root->HitTest({300, 300}), nullptr);
    com->SetOpaque(true);
    EXPECT_EQ(root->HitTest({300, 300}), com.get());
    // Being opaque catches what the children leave over; a child under the point still comes
    // first.
    EXPECT_EQ(root->HitTest({10, 10})->name(), "child");
}

TEST_F(StageTest, HitTestFollowsTransformsAndShapes) {
    auto box = Box("box", 500, 500, 200, 100);
    box->SetPivot(0.5f, 0.5f, true);
    box->SetRotation(90);  // now 100 wide and 200 tall around (500, 500)
    root->AddChild(box);
    // 90 below the centre is within the half height of 100; 90 to the right, tested next, is
    // beyond the half width of 50.
    EXPECT_EQ(root->HitTest({500, 590}), box.get());
    EXPECT_EQ(root->HitTest({590, 500}), nullptr);
    auto disc = std::make_shared<GGraph>();
    disc->DrawEllipse(100, 100, Color::White());
    disc->SetXY(0, 0);
    root->AddChild(disc);
    EXPECT_EQ(root->HitTest({50, 50}), disc.get());
    // (5, 5) is about 64 from the centre (50, 50), more than the radius of 50, although it is
    // inside the bounding box.
    EXPECT_EQ(root->HitTest({5, 5}), nullptr);  // the corner is outside the circle
}

TEST_F(StageTest, TouchEventsBubbleUpUntilStopped) {
    auto outer = Com("outer", 0, 0, 500, 500);
    auto inner = Box("inner", 0, 0, 100, 100);
    outer->AddChild(inner);
    root->AddChild(outer);
    std::vector<std::string> seen;
    inner->onTouchBegin.Add([&](EventContext& c) {
        seen.push_back("inner");
        EXPECT_EQ(c.sender(), inner.get());
    });
    outer->onTouchBegin.Add([&](EventContext& c) {
        seen.push_back("outer");
        EXPECT_EQ(c.sender(), outer.get());
        // While the event climbs, the sender becomes the object whose listener is running; the
        // initiator remains the object that was hit.
        EXPECT_EQ(c.initiator(), inner.get());
        EXPECT_EQ(c.position(), (Vector2{10, 20}));
    });
    root->onTouchBegin.Add([&] { seen.push_back("root"); });
    Press(10, 20);
    EXPECT_EQ(seen, (std::vector<std::string>{"inner", "outer", "root"}));
    seen.clear();
    // This is a second listener on inner. The first one still runs and records "inner"; stopping
    // keeps the event from outer and root.
    inner->onTouchBegin.Add([](EventContext& c) { c.StopPropagation(); });
    Press(10, 20);
    EXPECT_EQ(seen, (std::vector<std::string>{"inner"}));
}

TEST_F(StageTest, ACapturedTouchReachesItsCapturerOutsideIt) {
    auto box = Box("box", 0, 0, 100, 100);
    root->AddChild(box);
    int moves = 0, ends = 0;
    // Capture is asked for while the begin event is handled, and lasts until that touch is
    // released.
    box->onTouchBegin.Add([](EventContext& c) { c.CaptureTouch(); });
    box->onTouchMove.Add([&] { ++moves; });
    box->onTouchEnd.Add([&] { ++ends; });
    Press(50, 50);
    Move(500, 500);
    Move(600, 600);
    Release(700, 700);
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(ends, 1);
    // Not captured: moves and the end outside do not reach it.
    box->onTouchBegin.Clear();
    // The earlier capture ended with its release, and with the begin listener cleared this press
    // makes no new one.
    Press(50, 50);
    Move(500, 500);
    Release(700, 700);
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(ends, 1);
}

TEST_F(StageTest, ACapturerInsideTheChainIsNotCalledTwice) {
    auto box = Box("box", 0, 0, 100, 100);
    root->AddChild(box);
    int moves = 0;
    box->onTouchBegin.Add([](EventContext& c) { c.CaptureTouch(); });
    box->onTouchMove.Add([&] { ++moves; });
    Press(50, 50);
    Move(60, 60);
    // The move is over the box, which is thus both the object hit and the capturer; it must still
    // get one call.
    EXPECT_EQ(moves, 1);
}

TEST_F(StageTest, AClickNeedsTheEndOnTheObjectWhereTheTouchBegan) {
    auto a = Box("a", 0, 0, 100, 100), b = Box("b", 200, 0, 100, 100);
    auto both = Com("both", 0, 0, 400, 100);
    both->AddChild(a);
    both->AddChild(b);
    root->AddChild(both);
    int aClicks = 0, bothClicks = 0;
    a->onClick.Add([&] { ++aClicks; });
    both->onClick.Add([&] { ++bothClicks; });
    Tap(50, 50);
    EXPECT_EQ(aClicks, 1);
    EXPECT_EQ(bothClicks, 1);  // bubbles
    Press(50, 50);
    // The click starts at the nearest object that holds both the begin and the end target: from a
    // to b that is their parent, so bothClicks rises while aClicks stays.
    Release(250, 50);  // ended on b: the click goes to what holds both
    EXPECT_EQ(aClicks, 1);
    EXPECT_EQ(bothClicks, 2);
    Press(50, 50);
    Release(900, 900);  // ended outside both
    EXPECT_EQ(bothClicks, 2);
}

TEST_F(StageTest, TouchesAreTrackedByIdAndCancelledClicksDoNotFire) {
    auto a = Box("a", 0, 0, 100, 100), b = Box("b", 200, 0, 100, 100);
    root->AddChild(a);
    root->AddChild(b);
    std::vector<int> aIds, bIds;
    a->onClick.Add([&](EventContext& c) { aIds.push_back(c.touchId()); });
    b->onClick.Add([&](EventContext& c) { bIds.push_back(c.touchId()); });
    Press(50, 50, 1);
    // Two touches overlap and are released in the opposite order, so each click must be matched to
    // its own press by id.
    Press(250, 50, 2);
    EXPECT_TRUE(root->IsTouching(1));
    Release(250, 50, 2);
    Release(50, 50, 1);
    EXPECT_EQ(aIds, std::vector<int>{1});
    EXPECT_EQ(bIds, std::vector<int>{2});
    Press(50, 50, 3);
    // Cancelled between press and release, the touch still ends normally but gives no click, and
    // aIds keeps its single entry.
    root->CancelClick(3);
    Release(50, 50, 3);
    EXPECT_EQ(aIds, std::vector<int>{1});
}

TEST_F(StageTest, AnObjectThatLeavesTheStageLosesItsCapture) {
    auto box = Box("box", 0, 0, 100, 100);
    root->AddChild(box);
    int ends = 0;
    box->onTouchBegin.Add([](EventContext& c) { c.CaptureTouch(); });
    box->onTouchEnd.Add([&] { ++ends; });
    Press(50, 50);
    // Without the removal, the capture would bring the box the end at (500, 500), as in the tests
    // above.
    root->RemoveChild(box);
    Release(500, 500);
    EXPECT_EQ(ends, 0);
}

TEST_F(StageTest, ModalLayersDimTheScreenAndCatchTouchesBelowTheDialog) {
    auto under = Box("under", 0, 0, 1080, 1920);
    root->AddChild(under);
    auto dialog = Com("dialog", 340, 760, 400, 400);
    // The dialog has no children, so it must be opaque to be hit at (500, 900) itself.
    dialog->SetOpaque(true);
    root->SetModalLayerColor({0, 0, 0, 0.5f});
    root->ShowModal(dialog);
    EXPECT_TRUE(root->hasModal());
    // The layer lies above under and below the dialog. This raw pointer is used only while the
    // modal is shown, as HideModal takes the layer away.
    GObject* hit = root->HitTest({10, 10});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "modalLayer");
    EXPECT_EQ(hit->asGraph()->color(), (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(root->HitTest({500, 900}), dialog.get());
    root->SetSize(1080, 2340);
    EXPECT_EQ(hit->height(), 2340);  // follows the root
    root->HideModal(dialog.get());
    EXPECT_FALSE(root->hasModal());
    EXPECT_EQ(root->HitTest({10, 10}), under.get());
}

}  // namespace
}  // namespace ui_test
