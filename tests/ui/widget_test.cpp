// Buttons, labels, progress bars, combo boxes, loaders and movie clips built from the sample package.
#include "UiTest.h"

namespace ui_test {
namespace {

using namespace ui;

class WidgetTest : public UiTest {
protected:
    // The fixture's own set-up runs first, and the page is fetched after it. Collected errors are
    // reported as non-fatal failures, so the test body still runs and shows what else broke.
    void SetUp() override {
        UiTest::SetUp();
        main = Main();
        for (const auto& e : errors) ADD_FAILURE() << e;
    }
    // Gives nullptr both when the path finds nothing and when the object there is of another type.
    // The returned pointer doesn't own the object, so it must not outlive the tree under main.
    template <class T>
    T* Get(const std::string& path) {
        GObjectPtr o = main->GetChildByPath(path);
        return o ? dynamic_cast<T*>(o.get()) : nullptr;
    }
    GComponentPtr main;
};

TEST_F(WidgetTest, AButtonShowsItsPressAndShrinksWhilePressed) {
    GButton* ok = Get<GButton>("ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->title(), "Play");
    EXPECT_EQ(ok->GetChild("title")->text(), "Play");
    EXPECT_EQ(ok->GetChild("icon")->asLoader()->url(), "ui://Sample/Star");
    GGraph* bg = ok->GetChild("bg")->asGraph();
    Color up = bg->color();
    int clicks = 0;
    ok->onClick.Add([&] { ++clicks; });
    // Taken before the press, since the shrinking would change what LocalToGlobal returns. The
    // same point then serves the press, the release and the later tap.
    Vector2 centre = ok->LocalToGlobal({150, 50});
    Press(centre.x, centre.y);
    EXPECT_TRUE(ok->isPressed());
    EXPECT_EQ(ok->GetController("button")->selectedPage(), "down");
    EXPECT_NE(bg->color(), up);  // the colour gear of the down page
    Step(0.2f);
    Vector2 corner = ok->LocalToGlobal({0, 0});
    EXPECT_GT(corner.x, 60);  // shrunk about its centre
    Release(centre.x + 500, centre.y);  // released outside: no click, still released
    EXPECT_FALSE(ok->isPressed());
    EXPECT_EQ(ok->GetController("button")->selectedPage(), "up");
    EXPECT_EQ(bg->color(), up);
    Tap(centre.x, centre.y);
    // Also covers the release outside: had that counted as a click, the total would be 2.
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, CheckButtonsToggleAndTiedButtonsSelectTheirPage) {
    GButton* check = Get<GButton>("check");
    EXPECT_TRUE(check->selected());  // the instance override
    EXPECT_TRUE(check->GetChild("tick")->shown());
    int changes = 0;
    check->onChanged.Add([&] { ++changes; });
    Vector2 c = check->LocalToGlobal({36, 36});
    Tap(c.x, c.y);
    EXPECT_FALSE(check->selected());
    EXPECT_FALSE(check->GetChild("tick")->shown());
    EXPECT_EQ(changes, 1);

    GButton* wide = Get<GButton>("wide");
    Controller* tab = main->GetController("tab");
    EXPECT_FALSE(wide->selected());
    // The tie is checked both ways: a tap on the button moves the controller to "two", then moving
    // the controller to "one" by code lets the button up again.
    Vector2 w = wide->LocalToGlobal({100, 50});
    Tap(w.x, w.y);
    EXPECT_EQ(tab->selectedPage(), "two");
    EXPECT_EQ(wide->GetController("button")->selectedPage(), "down");
    tab->SetSelectedPage("one");
    EXPECT_EQ(wide->GetController("button")->selectedPage(), "up");
    // A size override: the children followed by their relations.
    EXPECT_EQ(wide->GetChild("bg")->width(), 420);
}

TEST_F(WidgetTest, ALabelShowsItsTitleWithTemplateVariables) {
    GLabel* badge = Get<GLabel>("badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetChild("title")->asTextField()->parsedText(), "0");
    // The new text is read straight after FlushVars, with no Step between.
    badge->GetChild("title")->asTextField()->SetVar("count", "12").FlushVars();
    EXPECT_EQ(badge->GetChild("title")->asTextField()->parsedText(), "12");
    EXPECT_EQ(badge->icon(), "ui://Sample/Star");
}

TEST_F(WidgetTest, AProgressBarSizesItsBarAndTitleAndTweensItsValue) {
    GProgressBar* bar = Get<GProgressBar>("progress");
    ASSERT_NE(bar, nullptr);
    EXPECT_DOUBLE_EQ(bar->value(), 65);
    // The full width is 588, so 65 of 100 gives 382.2, rounded to 382.
    EXPECT_FLOAT_EQ(bar->GetChild("bar")->width(), std::round(588 * 0.65f));
    EXPECT_EQ(bar->GetChild("title")->text(), "65/100");
    // A value above the maximum of 100 leaves the bar at its full 588, not at 882.
    bar->SetValue(150);
    EXPECT_FLOAT_EQ(bar->GetChild("bar")->width(), 588);
    bar->SetValue(0);
    // Linear easing makes the midpoint predictable: half of the one second takes the value from 0
    // to about 25.
    bar->TweenValue(50, 1)->SetEase(tween::Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(bar->value(), 25, 1);
    // 1.1 seconds in all, past the end of the tween, so the value must be exactly 50 and no longer
    // near it.
    Step(0.6f);
    EXPECT_DOUBLE_EQ(bar->value(), 50);
    EXPECT_EQ(bar->GetChild("title")->text(), "50/100");
}

TEST_F(WidgetTest, AComboBoxChoosesFromItsDropdown) {
    GComboBox* combo = Get<GComboBox>("combo");
    ASSERT_NE(combo, nullptr);
    // Indices count from 0, so "Normal" is the second row and "Hard", chosen below, the third. The
    // shown text and the value behind it are checked separately.
    EXPECT_EQ(combo->selectedIndex(), 1);
    EXPECT_EQ(combo->text(), "Normal");
    EXPECT_EQ(combo->value(), "n");
    int changes = 0;
    combo->onChanged.Add([&] { ++changes; });
    Vector2 c = combo->LocalToGlobal({100, 40});
    Tap(c.x, c.y);
    ASSERT_TRUE(combo->dropdownShown());
    EXPECT_EQ(combo->GetController("button")->selectedPage(), "down");
    // Rows of the combo's height open below it: the third row is "Hard".
    Tap(c.x, combo->LocalToGlobal({0, 80 + 2 * 80 + 40}).y);
    // The tap was at local y 280: 80 for the combo itself, 160 for two rows and 40 to reach the
    // middle of the third.
    EXPECT_FALSE(combo->dropdownShown());
    EXPECT_EQ(combo->GetController("button")->selectedPage(), "up");
    EXPECT_EQ(combo->text(), "Hard");
    EXPECT_EQ(combo->value(), "h");
    EXPECT_EQ(changes, 1);
    // A touch elsewhere closes the dropdown without a choice.
    Tap(c.x, c.y);
    Tap(10, 10);
    EXPECT_FALSE(combo->dropdownShown());
    EXPECT_EQ(changes, 1);
}

struct FillCase {
    FillType fill;
    Rect content;  // a 100 x 100 image in a 380 x 260 loader, centred
};

// Joins the widget fixture with a parameter, so SetUp builds the page afresh for each fill mode
// and no mode sees the layout left by another.
class LoaderFillTest : public WidgetTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(LoaderFillTest, FillModesFitTheContent) {
    GLoader* big = Get<GLoader>("big");
    big->SetFill(GetParam().fill);
    const GObjectPtr& c = big->content();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ((Rect{c->x(), c->y(), c->width(), c->height()}), GetParam().content);
}

// Filling the height takes a scale of 260 / 100 = 2.6, filling the width 380 / 100 = 3.8. Scale
// uses the smaller: 260 x 260, with x = (380 - 260) / 2 = 60. ScaleNoBorder uses the larger: 380 x
// 380, with y = (260 - 380) / 2 = -60, so it overhangs top and bottom. ScaleFree stretches the
// axes separately, and None just centres the image at (140, 80).
INSTANTIATE_TEST_SUITE_P(Fills, LoaderFillTest,
                         ::testing::Values(FillCase{FillType::None, {140, 80, 100, 100}},
                                           FillCase{FillType::Scale, {60, 0, 260, 260}},
                                           FillCase{FillType::ScaleMatchHeight, {60, 0, 260, 260}},
                                           FillCase{FillType::ScaleMatchWidth, {0, -60, 380, 380}},
                                           FillCase{FillType::ScaleFree, {0, 0, 380, 260}},
                                           FillCase{FillType::ScaleNoBorder, {0, -60, 380, 380}}));

TEST_F(WidgetTest, ALoaderHoldsAComponentOrAFile) {
    GLoader* big = Get<GLoader>("big");
    // One loader takes three URLs in turn, so the checks also show that new content replaces the
    // old.
    big->SetURL("ui://Sample/Badge");
    ASSERT_NE(big->component(), nullptr);
    EXPECT_TRUE(big->component()->onStage());
    EXPECT_NE(big->component()->asLabel(), nullptr);
    big->SetURL("dot.png");  // a file of the package folder
    EXPECT_EQ(big->component(), nullptr);
    ASSERT_NE(big->content(), nullptr);
    EXPECT_NE(big->content()->asImage(), nullptr);
    // An unknown item must leave the loader empty and not still showing the image from before.
    big->SetURL("ui://Sample/NoSuchItem");
    EXPECT_EQ(big->content(), nullptr);
}

TEST_F(WidgetTest, AMovieClipPlaysItsFramesOnStage) {
    GMovieClip* clip = Get<GMovieClip>("blink");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frame(), 1);
    EXPECT_FALSE(clip->playing());
    // The clip starts out stopped on frame 1, so it is put back to 0 to time the frames from a
    // known point.
    clip->SetFrame(0);
    clip->SetPlaying(true);
    Step(0.3f);
    EXPECT_EQ(clip->frame(), 1);
    // At 0.55 seconds in all the clip has gone from frame 1 back to 0, which shows that it loops.
    Step(0.25f);
    EXPECT_EQ(clip->frame(), 0);
    int ends = 0;
    clip->onPlayEnd.Add([&] { ++ends; });
    // With these settings the clip must end once within 0.6 seconds and stay stopped on frame 0.
    clip->SetPlaySettings(0, -1, 1, 0);
    Step(0.6f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(clip->playing());
    EXPECT_EQ(clip->frame(), 0);
}

}  // namespace
}  // namespace ui_test
