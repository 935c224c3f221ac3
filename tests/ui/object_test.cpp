// Objects and components: children by name, index and path; adding, removing, disposing; stage
// events; typed views; coordinates; tweens of objects ending when they leave the stage.
#include "UiTest.h"

namespace ui_test {
namespace {

using namespace ui;

// The tests build small trees of components and boxes with the fixture's helpers, then ask the
// objects themselves for parents, indexes, stage state, coordinates and tweened values. Where the
// stage matters, the tree is hung under root, and removing it from there is what triggers the
// events and the end of tweens. Tween tests move time on with Step and read the values afterwards.
class ObjectTest : public UiTest {};

TEST_F(ObjectTest, ChildrenAreFoundByNameIndexAndDottedPath) {
    auto a = Com("a", 0, 0, 100, 100);
    auto b = Com("b", 0, 0, 50, 50);
    auto c = Box("c", 0, 0, 10, 10);
    b->AddChild(c);
    a->AddChild(Box("first", 0, 0, 5, 5));
    a->AddChild(b);
    EXPECT_EQ(a->GetChild("b"), b);
    EXPECT_EQ(a->GetChildAt(1), b);
    // The dotted path is walked one level at a time: "b" is looked up in a, then "c" in b. A step
    // that finds nothing makes the whole path null.
    EXPECT_EQ(a->GetChildByPath("b.c"), c);
    EXPECT_EQ(a->GetChildByPath("b.missing"), nullptr);
    EXPECT_EQ(a->GetChildByPath("first.c"), nullptr);  // a graph holds no children
    // a holds two children, at indexes 0 and 1; an index past the end answers null instead of
    // throwing.
    EXPECT_EQ(a->GetChildAt(5), nullptr);
    EXPECT_EQ(c->parent(), b.get());
}

TEST_F(ObjectTest, AddingMovesAChildFromItsOldParentAndRespectsTheIndex) {
    auto p1 = Com("p1", 0, 0, 10, 10), p2 = Com("p2", 0, 0, 10, 10);
    auto x = Box("x", 0, 0, 1, 1), y = Box("y", 0, 0, 1, 1), z = Box("z", 0, 0, 1, 1);
    p1->AddChild(x);
    p2->AddChild(y);
    p2->AddChild(z);
    // x still belongs to p1 here. The add takes it out of p1 first, and p2 then holds y, x, z.
    p2->AddChildAt(x, 1);
    EXPECT_EQ(p1->numChildren(), 0);
    EXPECT_EQ(p2->GetChildIndex(x.get()), 1);
    // An index past the end is clamped to the last place: with three children, 5 becomes 2 and the
    // order is y, z, x.
    p2->SetChildIndex(x.get(), 5);
    EXPECT_EQ(p2->GetChildAt(2), x);
    p2->RemoveChildren();
    EXPECT_EQ(p2->numChildren(), 0);
    EXPECT_EQ(x->parent(), nullptr);
}

TEST_F(ObjectTest, StageEventsReachTheWholeSubtreeOnAddAndRemove) {
    auto outer = Com("outer", 0, 0, 10, 10);
    auto inner = Box("inner", 0, 0, 1, 1);
    outer->AddChild(inner);
    std::vector<std::string> seen;
    outer->onAddedToStage.Add([&] { seen.push_back("outer+"); });
    inner->onAddedToStage.Add([&] { seen.push_back("inner+"); });
    outer->onRemovedFromStage.Add([&] { seen.push_back("outer-"); });
    inner->onRemovedFromStage.Add([&] { seen.push_back("inner-"); });
    root->AddChild(outer);
    EXPECT_TRUE(inner->onStage());
    root->RemoveChild(outer);
    EXPECT_FALSE(inner->onStage());
    // Going on stage tells the parent before its child; leaving tells the child before its parent,
    // so a parent's cleanup runs after that of its content.
    EXPECT_EQ(seen, (std::vector<std::string>{"outer+", "inner+", "inner-", "outer-"}));
    // Kept off stage (a pool) and added again.
    root->AddChild(outer);
    EXPECT_TRUE(inner->onStage());
}

TEST_F(ObjectTest, DisposeRemovesReleasesAndStopsEvents) {
    auto c = Com("c", 0, 0, 10, 10);
    auto child = Box("child", 0, 0, 1, 1);
    c->AddChild(child);
    root->AddChild(c);
    int clicks = 0;
    c->onClick.Add([&] { ++clicks; });
    c->Dispose();
    EXPECT_TRUE(c->isDisposed());
    EXPECT_TRUE(child->isDisposed());
    EXPECT_EQ(root->numChildren(), 0);
    // The event is called directly on the disposed object, without any touch, so the zero count
    // comes from Dispose and not from a missed hit.
    EventContext ctx;
    c->onClick.Call(ctx);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ObjectTest, TypedViewsAnswerNoneForOtherKinds) {
    auto button = std::make_shared<GButton>();
    auto text = std::make_shared<GTextField>();
    auto rich = std::make_shared<GRichTextField>();
    EXPECT_NE(button->asCom(), nullptr);
    EXPECT_NE(button->asButton(), nullptr);
    EXPECT_EQ(button->asLabel(), nullptr);
    EXPECT_EQ(button->asList(), nullptr);
    // Views follow inheritance in one direction: a rich text field is also a text field, but a
    // plain text field is not a rich one.
    EXPECT_EQ(text->asRichTextField(), nullptr);
    EXPECT_NE(rich->asTextField(), nullptr);
    EXPECT_EQ(rich->asTextInput(), nullptr);
    EXPECT_EQ(text->asCom(), nullptr);
    EXPECT_EQ(text->asLoader(), nullptr);
    EXPECT_EQ(text->asProgress(), nullptr);
    EXPECT_EQ(text->asComboBox(), nullptr);
    EXPECT_EQ(text->asGraph(), nullptr);
    EXPECT_EQ(text->asImage(), nullptr);
    EXPECT_EQ(text->asMovieClip(), nullptr);
    EXPECT_EQ(text->asGroup(), nullptr);
}

TEST_F(ObjectTest, CoordinatesFollowPositionPivotScaleAndRotation) {
    auto parent = Com("p", 100, 200, 400, 400);
    auto child = Box("c", 0, 0, 100, 50);
    parent->AddChild(child);
    root->AddChild(parent);
    child->SetXY(10, 20);
    EXPECT_EQ(child->LocalToGlobal({0, 0}), (Vector2{110, 220}));
    // The pivot as anchor: the position is where the pivot is.
    child->SetPivot(0.5f, 0.5f, true);
    // The pivot of a 100 by 50 box at (0.5, 0.5) is the local point (50, 25). As anchor it sits at
    // (10, 20) in the parent, thus at (110, 220) on the stage.
    EXPECT_EQ(child->LocalToGlobal({50, 25}), (Vector2{110, 220}));
    // Scale about the pivot.
    child->SetScale(2, 2);
    // The corner lies (-50, -25) from the pivot. Doubled, that is (-100, -50), which from (110,
    // 220) gives (10, 170).
    EXPECT_EQ(child->LocalToGlobal({0, 0}), (Vector2{10, 170}));
    child->SetScale(1, 1);
    child->SetRotation(90);
    Vector2 p = child->LocalToGlobal({100, 25});  // the right middle turns to the bottom
    EXPECT_NEAR(p.x, 110, 1e-3);
    EXPECT_NEAR(p.y, 270, 1e-3);
    Vector2 back = child->GlobalToLocal(p);
    EXPECT_NEAR(back.x, 100, 1e-3);
    EXPECT_NEAR(back.y, 25, 1e-3);
}

TEST_F(ObjectTest, TweensOfAnObjectEndWithoutCompletingWhenItLeavesTheStage) {
    auto box = Box("b", 0, 0, 10, 10);
    root->AddChild(box);
    bool completed = false;
    // With a linear ease, half of the one second gives half of the way, so x is 50 when the box is
    // removed.
    box->TweenMove({100, 0}, 1)->SetEase(tween::Ease::Linear).OnComplete([&] { completed = true; });
    box->TweenFade(0, 1);
    Step(0.5f);
    EXPECT_NEAR(box->x(), 50, 1);
    root->RemoveChild(box);
    EXPECT_TRUE(tween::Package::TweensOf(box.get()).empty());
    // Another second would have finished the move; x staying at 50 shows that the tween was
    // dropped where it stood, not set to its end.
    Step(1);
    EXPECT_FALSE(completed);
    EXPECT_NEAR(box->x(), 50, 1);
}

TEST_F(ObjectTest, ObjectTweensReachTheirEnds) {
    auto box = Box("b", 0, 0, 10, 10);
    root->AddChild(box);
    box->TweenMove({30, 40}, 0.2f);
    box->TweenScale({2, 3}, 0.2f);
    box->TweenRotate(90, 0.2f);
    box->TweenFade(0.5f, 0.2f);
    box->TweenResize({20, 30}, 0.2f);
    // 0.3 seconds goes past every 0.2 second tween, so the values can be compared exactly with
    // their ends.
    Step(0.3f);
    EXPECT_EQ(box->xy(), (Vector2{30, 40}));
    EXPECT_EQ(box->scale(), (Vector2{2, 3}));
    EXPECT_FLOAT_EQ(box->rotation(), 90);
    EXPECT_FLOAT_EQ(box->alpha(), 0.5f);
    EXPECT_EQ(box->size(), (Vector2{20, 30}));
}

}  // namespace
}  // namespace ui_test
