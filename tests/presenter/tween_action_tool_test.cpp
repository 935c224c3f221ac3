// The composite animations: the rolling number and the icon flying to its target.
#include <cmath>

#include "presenter/dialog/STopUILayer.h"
#include "presenter/tween_action/TweenTool.h"
#include "tween_action_fixture.h"

namespace presenter_test {
namespace {

using Master::TweenTool;

class TweenToolTest : public TweenActionTest {
protected:
    // The text's tweens in start order: the count, then the pulse.
    std::vector<tween::TweenPtr> TweensOf(const ui::GObjectPtr& object) {
        // The tests index this list: entry 0 is jumped through the count while the pulse is left
        // alone.
        return tween::Package::TweensOf(object.get());
    }
};

// The count covers 20% of the range by 0.117 of the duration, 80% by 0.298, and the rest by the
// end. From 10000 to 30000 that gives 14000 and 26000, shown as 1.4 and 2.6 because 10000 units
// make one. In the last row 20% is 2469 whole coins, shown as 2.46k: the digits are cut, not
// rounded.
TEST_F(TweenToolTest, RunNumberCountsInThreeStretchesWithCutValues) {
    struct Case {
        bool isGold;
        int64_t from, to;
        const char *start, *at20, *at80, *end;
    };
    const Case cases[] = {
        {false, 10000, 30000, "+1", "+1.4", "+2.6", "+3"},
        {false, 0, 7, "+0", "+0", "+0.001", "+0.001"},  // 1.4 and 5.6 atoms are cut to 1 and 5
        {true, 0, 70000, "+0", "+1", "+5", "+7"},       // gold: whole coins, cut the same way
        {true, 0, 123456789, "+0", "+2.46k", "+9.87k", "+12.3k"},
    };
    const float d = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.isGold ? "gold " : "") << c.from << " to " << c.to);
        auto text = Text();
        TweenTool::RunNumber(text.get(), c.from, c.to, c.isGold, "+", "", d);
        EXPECT_EQ(text->text(), c.start);
        auto tweens = TweensOf(text);
        ASSERT_EQ(tweens.size(), 2u);
        // Goto jumps straight to the moment, which avoids the rounding of frame steps at the
        // joints between stretches.
        tweens[0]->Goto(0.117f * d);
        EXPECT_EQ(text->text(), c.at20);
        tweens[0]->Goto(0.298f * d);
        EXPECT_EQ(text->text(), c.at80);
        tweens[0]->Goto(d);
        EXPECT_EQ(text->text(), c.end);
        // Ends the count and the pulse before the next case adds its own text.
        tw::StopAllTween(text.get());
    }
}

// The pulse peaks at 1.2 after 0.15 s and is back at exactly 1 by the end, whatever the count is
// doing.
TEST_F(TweenToolTest, RunNumberPulsesTheTextAlongsideTheCount) {
    auto text = Text();
    TweenTool::RunNumber(text.get(), 0, 10000, false, "", "", 1);
    Step(0.15f);
    EXPECT_NEAR(text->scaleX(), 1.2f, 1e-4);
    Step(1);
    EXPECT_EQ(text->scale(), (ui::Vector2{1, 1}));
    EXPECT_EQ(text->text(), "1");
}

// Sets a hidden card inside an offset dialog, so that a flight has to convert positions between
// parents and make the card visible.
class FlyToTest : public TweenToolTest {
protected:
    void SetUp() override {
        TweenToolTest::SetUp();
        dialog = std::make_shared<ui::GComponent>();
        dialog->SetXY(100, 200);
        dialog->SetSize(500, 500);
        root->AddChild(dialog);
        card = std::make_shared<ui::GGraph>();
        card->SetSize(100, 100);
        card->SetXY(50, 50);  // its centre is (200, 300) on screen
        card->SetVisible(false);
        dialog->AddChild(card);
        target = Box(800, 1500, "target");  // its centre is (850, 1550)
    }

    ui::GComponentPtr dialog;
    ui::GObjectPtr card, target;
    int finished = 0;
};

// The effect first kills the card's earlier tween, which would otherwise pull against the flight.
// With the pivot as anchor, xy is the centre, so moving to the new parent keeps the card in place
// on screen.
TEST_F(FlyToTest, TheIconMovesOntoTheTopLayerWhereItWasAndArrivesAtTheTargetsCentre) {
    auto old = tw::RunTween(card.get(), tw::MoveBy(5, 500, 0));
    TweenTool::ShowIconFlyToEffect(card.get(), target.get(), 0.2f, [this] { ++finished; });
    EXPECT_FALSE(old->IsActive());
    EXPECT_EQ(card->parent(), &Master::STopUILayer::instance());
    EXPECT_TRUE(card->visible());
    EXPECT_TRUE(card->pivotAsAnchor());
    EXPECT_EQ(card->xy(), (ui::Vector2{200, 300}));

    Step(0.3f);
    EXPECT_NEAR(card->scaleX(), 0.2f, 1e-4);
    Step(0.32f);  // half way along the curve it is well off the straight line
    ui::Vector2 way = ui::Vector2{850, 1550} - ui::Vector2{200, 300}, off = card->xy() - ui::Vector2{200, 300};
    // The cross product divided by the length of the way is the distance from the straight line.
    // The way is (650, 1250), about 1409 long, so the card must be more than about 141 off it.
    float sideways = std::abs(way.x * off.y - way.y * off.x) / way.magnitude();
    EXPECT_GT(sideways, 0.1f * way.magnitude());
    EXPECT_EQ(finished, 0);

    Step(0.33f);  // 0.95 s: arrived
    // The finish is called on arrival, before the fade; the card is disposed only after fading,
    // and the finish is not called a second time.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(card->xy(), (ui::Vector2{850, 1550}));
    EXPECT_FALSE(card->isDisposed());
    Step(0.3f);  // faded and gone
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(card->isDisposed());
}

// A null target leaves the card hidden in its dialog and does not report a finish, so a caller
// cannot rely on the callback in that case.
TEST_F(FlyToTest, WithoutATargetNothingHappens) {
    TweenTool::ShowIconFlyToEffect(card.get(), nullptr, 0.2f, [this] { ++finished; });
    Step(2);
    EXPECT_EQ(card->parent(), dialog.get());
    EXPECT_FALSE(card->visible());
    EXPECT_EQ(finished, 0);
}

// Taking the card off the top layer in mid-flight kills its tweens, so neither the finish nor the
// disposal at the end takes place.
TEST_F(FlyToTest, ClosingTheScreenUnderTheFlightStopsItWithoutTheFinish) {
    TweenTool::ShowIconFlyToEffect(card.get(), target.get(), 0.2f, [this] { ++finished; });
    Step(0.5f);
    Master::STopUILayer::instance().RemoveChild(card);
    Step(1);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(card->isDisposed());
}

}  // namespace
}  // namespace presenter_test
