// What the actions move and to which values: curves, number texts, fades, scales and moves.
#include <cmath>

#include "engine/Scene.h"
#include "tween_action_fixture.h"

namespace presenter_test {
namespace {

class TweenActionValuesTest : public TweenActionTest {};

// Start, end and side of a curve, with the two control points expected for it.
struct BezierCase {
    double fromX, fromY, toX, toY;
    int dir;
    double c1x, c1y, c2x, c2y;
};

// The four factors are shares of the distance: 0.2 and 0.8 along the way, 0.2 to the side. From
// (10, 10) to (10, 110) the first point is 20 along, at y 30, and 20 aside, at x -10 or 30. Only
// the sign of dir counts, so -5 acts like -1.
TEST_F(TweenActionValuesTest, BezierControlPointsSitAlongTheWayAndSidewaysByDir) {
    const BezierCase cases[] = {
        {0, 0, 100, 0, 1, 20, 20, 80, 20},
        {0, 0, 100, 0, 0, 20, 20, 80, 20},  // zero counts as the first side
        {0, 0, 100, 0, -1, 20, -20, 80, -20},
        {10, 10, 10, 110, 1, -10, 30, -10, 90},  // going down: the first side is to the left
        {10, 10, 10, 110, -5, 30, 30, 30, 90},
    };
    for (const BezierCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.toX << "," << c.toY << " dir " << c.dir);
        // The factory returns the base type. The cast is unchecked, so the named class must match
        // what the factory makes.
        auto action = std::static_pointer_cast<tw::TWBezierFromTo>(
            tw::BezierFromTo(1, c.fromX, c.fromY, c.toX, c.toY, 0.2, 0.2, 0.8, 0.2, c.dir));
        EXPECT_DOUBLE_EQ(action->_control1X, c.c1x);
        EXPECT_DOUBLE_EQ(action->_control1Y, c.c1y);
        EXPECT_DOUBLE_EQ(action->_control2X, c.c2x);
        EXPECT_DOUBLE_EQ(action->_control2Y, c.c2y);
    }
}

TEST_F(TweenActionValuesTest, ABezierMoveFollowsTheCubicCurveFromItsOwnStart) {
    auto box = Box(500, 500);  // the curve starts where the action says, not where the box is
    auto move = tw::RunTween(box.get(), tw::BezierFromTo(1, 0, 0, 100, 0, 0.2, 0.2, 0.8, 0.2, 1));
    // With control points (20, 20) and (80, 20) the middle of the curve is at (50, 15).
    move->Goto(0.5f);
    // (1-t)^3 a + 3t(1-t)^2 b + 3t^2(1-t) c + t^3 d at t = 0.5 is (a + 3b + 3c + d) / 8.
    EXPECT_FLOAT_EQ(box->x(), (0 + 3 * 20 + 3 * 80 + 100) / 8.f);
    EXPECT_FLOAT_EQ(box->y(), (0 + 3 * 20 + 3 * 20 + 0) / 8.f);
    Step(1);
    EXPECT_EQ(box->xy(), (ui::Vector2{100, 0}));
}

// Mode 0 shows the plain number and mode 1 shortens thousands. Mode 2 divides by 10000 and rounds
// to three decimals: 12345 is 1.2345 and becomes 1.235, while 4 is 0.0004 and becomes 0. Other
// modes give an empty text, without even the prefix and suffix.
TEST_F(TweenActionValuesTest, NumberTextsByMode) {
    struct Case {
        int mode;
        int64_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, 12300, "<12300>"},   {0, -7, "<-7>"},          {1, 12300, "<12.3k>"},   {1, 999, "<999>"},
        {2, 12300, "<1.23>"},    {2, 10000, "<1>"},        {2, 12345, "<1.235>"},   {2, 5, "<0.001>"},
        {2, 4, "<0>"},           {2, -12300, "<-1.23>"},   {2, 123456789, "<12345.679>"},
        {3, 12300, ""},          {-1, 12300, ""},
    };
    for (const Case& c : cases) {
        auto action = std::static_pointer_cast<tw::TWTextIntFromTo>(tw::TextIntFromTo(1, 0, c.value, c.mode, "<", ">"));
        EXPECT_EQ(action->Text(c.value), c.text) << "mode " << c.mode << " value " << c.value;
    }
}

TEST_F(TweenActionValuesTest, ACountingTextShowsWholeValuesOnTheWayAndEndsOnTheLast) {
    auto text = Text();
    auto count = tw::RunTween(text.get(), tw::TextIntFromTo(1, 0, 12301, 0, "+", " coins"));
    count->Goto(0.5f);
    EXPECT_EQ(text->text(), "+6150 coins");  // 6150.5 cut to a whole count
    Step(1);
    EXPECT_EQ(text->text(), "+12301 coins");

    tw::RunTween(text.get(), tw::TextIntFromTo(0.5f, 0, 12300, 2, "$", "!"));
    Step(0.5f);
    EXPECT_EQ(text->text(), "$1.23!");
    // An unknown mode still runs and overwrites the text left by the tween before it with nothing.
    tw::RunTween(text.get(), tw::TextIntFromTo(0.5f, 0, 12300, 7, "$", "!"));
    Step(0.5f);
    EXPECT_EQ(text->text(), "");
}

// The ease handed to the factory has no effect: InQuint at half time would have covered only 1/32
// of the way. An ease set on the action afterwards does count.
TEST_F(TweenActionValuesTest, FadesAreLinearWhateverEaseTheFactoryIsGiven) {
    auto box = Box();
    auto fade = tw::RunTween(box.get(), tw::AlphaTo(0.3f, 0, Ease::InQuint));
    fade->Goto(0.15f);
    EXPECT_NEAR(box->alpha(), 0.5f, 1e-5);

    // The first fade must be gone before alpha is set by hand, or it could write over the new
    // start value.
    tw::StopAllTween(box.get());
    box->SetAlpha(0);
    auto eased = tw::RunTween(box.get(), tw::AlphaTo(1, 1)->SetEase(Ease::InQuad));
    eased->Goto(0.5f);
    EXPECT_NEAR(box->alpha(), 0.25f, 1e-5);  // a quarter of the way at half time
}

// MoveBy adds to the position at the start, (10, 20) plus (100, 50), while MoveTo takes its values
// as they are. A move and a scale run side by side on one object.
TEST_F(TweenActionValuesTest, MovesAndScalesOfAUIObject) {
    auto box = Box(10, 20);
    tw::RunTween(box.get(), tw::MoveBy(0.5f, 100, 50));
    tw::RunTween(box.get(), tw::ScaleTo(0.5f, 2, 3));
    Step(0.5f);
    EXPECT_EQ(box->xy(), (ui::Vector2{110, 70}));
    EXPECT_EQ(box->scale(), (ui::Vector2{2, 3}));
    tw::RunTween(box.get(), tw::MoveTo(0.5f, ui::Vector2{0, 0}));
    Step(0.5f);
    EXPECT_EQ(box->xy(), (ui::Vector2{0, 0}));
}

TEST_F(TweenActionValuesTest, AShakeMovesAboutAndComesBack) {
    auto box = Box(200, 300);
    tw::RunTween(box.get(), tw::Shake(0.5f, 20));
    Step(0.1f);
    EXPECT_NE(box->xy(), (ui::Vector2{200, 300}));
    // The shake stays within its strength of 20 on x, with a little room for float rounding, and
    // must end exactly where it began.
    EXPECT_LE(std::abs(box->x() - 200), 20.f + 1e-3f);
    Step(0.4f);
    EXPECT_EQ(box->xy(), (ui::Vector2{200, 300}));
}

// The delay of 0.5 s and three plays of 0.5 s end at 2 s. The loop number counts plays, not
// repeats, and completion is reported once, after the last.
TEST_F(TweenActionValuesTest, PlayCountAndDelayOfAnAction) {
    auto box = Box();
    int done = 0;
    auto move = tw::RunTween(box.get(), tw::MoveBy(0.5f, 10, 0)->SetLoop(3)->SetDelay(0.5f));
    move->OnComplete([&] { ++done; });
    Step(0.45f);
    EXPECT_FLOAT_EQ(box->x(), 0);  // still waiting
    Step(1.6f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(box->x(), 10);  // each play starts again from where the first began
    // Three plays of 0.5 s; unlike a delay step inside a sequence, the action's own delay is not
    // part of the duration.
    EXPECT_FLOAT_EQ(move->Duration(), 1.5f);
}

// A transform moves in three dimensions; the 2D forms leave its z alone.
class TweenActionTransformValuesTest : public TweenActionTest {
protected:
    // The order of these members matters: the object comes from the scene manager and the
    // transform from the object.
    engine::SceneManager scenes;
    engine::GameObject& object = scenes.CreateGameObject("block");
    engine::Transform& t = object.transform;
};

TEST_F(TweenActionTransformValuesTest, ScaleToOneValueScalesAllThreeAxes) {
    tw::RunTween(&object, tw::ScaleTo(0.2f, 1.2f));
    Step(0.2f);
    EXPECT_EQ(t.localScale, (engine::Vector3{1.2f, 1.2f, 1.2f}));
    // With two values z keeps the 1.2 left by the first scale.
    tw::RunTween(&object, tw::ScaleTo(0.2f, 2, 3));
    Step(0.2f);
    EXPECT_EQ(t.localScale, (engine::Vector3{2, 3, 1.2f}));
}

// The first move gives no z, so 5 stays. The relative move then adds 1 on each axis, and the last
// one, given a z of 0, brings z down too.
TEST_F(TweenActionTransformValuesTest, MovesTakeZOnlyWhenGivenOne) {
    t.localPosition = {1, 2, 5};
    tw::RunTween(&object, tw::MoveTo(0.2f, 10, 20));
    Step(0.2f);
    EXPECT_EQ(t.localPosition, (engine::Vector3{10, 20, 5}));
    tw::RunTween(&object, tw::MoveBy(0.2f, 1, 1, 1));
    Step(0.2f);
    EXPECT_EQ(t.localPosition, (engine::Vector3{11, 21, 6}));
    tw::RunTween(&object, tw::MoveTo(0.2f, 0, 0, 0));
    Step(0.2f);
    EXPECT_EQ(t.localPosition, (engine::Vector3{0, 0, 0}));
}

// A path ends exactly on its last point whatever the ease. Actions made for UI objects give an
// empty tween on a scene object, so callers must check the result before using it.
TEST_F(TweenActionTransformValuesTest, APathEndsOnItsLastPointAndUIOnlyActionsDoNothing) {
    auto path = tw::RunTween(&object, tw::Path(0.5f, {{1, 0, 0}, {1, 1, 0}, {2, 1, 3}}, Ease::InOutCirc));
    Step(0.5f);
    EXPECT_EQ(t.localPosition, (engine::Vector3{2, 1, 3}));
    EXPECT_FALSE(tw::RunTween(&object, tw::BezierFromTo(1, 0, 0, 1, 1, 0.2, 0.2, 0.8, 0.2, 1)));
    EXPECT_FALSE(tw::RunTween(&object, tw::TextIntFromTo(1, 0, 10, 0)));
}

}  // namespace
}  // namespace presenter_test
