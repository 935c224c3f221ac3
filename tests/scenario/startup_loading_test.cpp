/*
 * Checks when the loading screen lets the player into the main scene: after the minimum wait of a
 * first or later start, sooner once the host is ready, and not without consent. The fixture steps
 * frames until the screen's own count of seconds reaches a mark, and Relaunch starts again on the
 * same data folder, so saved preferences carry over between starts.
 */
#include <limits>

#include "presenter/dialog/SDialogManager.h"
#include "sdk/share/LoadingPrivacyDialog.h"
#include "startup_fixture.h"

namespace startup_test {
namespace {

// The tick box and the privacy dialog's accept button, in design coordinates.
constexpr float kTickX = 92, kTickY = 1710;
constexpr float kAcceptX = 750, kAcceptY = 1270;

TEST_F(StartupTest, TheFirstStartWaitsFifteenSecondsAndEntersAtTheNextEvenSecond) {
    RunToSecond(1);
    ASSERT_NE(Loading(), nullptr);
    EXPECT_EQ(Loading()->enterGameCount(), 1);
    EXPECT_EQ(Loading()->timeNeedForLoad(), 15);
    RunToSecond(15);
    EXPECT_FALSE(Loading()->hasSwitchScene()) << "the check runs on even seconds only";
    // The minimum is met at 15, but 15 is odd, so the switch falls to the check at 16.
    EXPECT_EQ(SecondOfSwitch(), 16);
}

TEST_F(StartupTest, AnEnterCountAtTheTopOfItsRangeStaysThere) {
    t->app().prefs().SetInt(app::LoadingSceneUI::EnterGameCountKey, std::numeric_limits<int>::max());
    // Saved before the relaunch, because the new app reads its preferences from the shared data
    // folder.
    t->app().prefs().Save();
    Relaunch();
    RunToSecond(1);
    ASSERT_NE(Loading(), nullptr);
    // One more start must not add to the largest int, as signed overflow is undefined.
    EXPECT_EQ(Loading()->enterGameCount(), std::numeric_limits<int>::max());
}

struct ReadyCase {
    int readyAfter;     // seconds counted when the host turns ready
    int timeNeeded;     // the minimum time after the cut
    int switchSecond;   // the check that lets the player in
};

class SdkReadyCut : public StartupTest, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(SdkReadyCut, EndsTheFirstStartThreeSecondsAfterTheHostIsReady) {
    const ReadyCase c = GetParam();
    RunToSecond(c.readyAfter);
    // Set once this second is already counted, so the cut is looked for at the next one.
    sdkReady = true;
    RunToSecond(c.readyAfter + 1);
    EXPECT_EQ(Loading()->timeNeedForLoad(), c.timeNeeded);
    EXPECT_EQ(SecondOfSwitch(), c.switchSecond);
}

// The needed time is readyAfter + 1 + 3, capped at 15, and the switch is the next even second: 5
// gives 9 and 10, while 13 would give 17 but stays at 15 and enters at 16.
INSTANTIATE_TEST_SUITE_P(Startup, SdkReadyCut,
                         ::testing::Values(ReadyCase{0, 4, 4}, ReadyCase{5, 9, 10}, ReadyCase{11, 15, 16},
                                           ReadyCase{13, 15, 16}));

TEST_F(StartupTest, LaterStartsWaitThreeSecondsWhateverTheHost) {
    ASSERT_EQ(SecondOfSwitch(), 16);
    for (bool ready : {false, true}) {
        Relaunch();
        // Relaunch puts sdkReady back to false, so the value has to be set after it.
        sdkReady = ready;
        RunToSecond(1);
        ASSERT_NE(Loading(), nullptr);
        EXPECT_EQ(Loading()->timeNeedForLoad(), 3);
        RunToSecond(3);
        EXPECT_FALSE(Loading()->hasSwitchScene()) << "the bar is done but 3 is no check";
        EXPECT_EQ(SecondOfSwitch(), 4);
    }
}

TEST_F(StartupTest, ConsentGivenOnceHidesTheTickBoxOnLaterStarts) {
    ASSERT_EQ(SecondOfSwitch(), 16);
    // Nothing was tapped: the box starts ticked, and the consent is stored by the time of the
    // switch.
    EXPECT_EQ(t->prefs().GetInt(app::LoadingSceneUI::EnterAgreeKey), 1);
    Relaunch();
    t->Frames(1);
    ui::GComponent* line = Loading()->view()->GetChild("mTextBtnNode")->asCom();
    EXPECT_FALSE(line->GetChild("m_btn")->visible());
    EXPECT_EQ(line->GetController("tab")->selectedPage(), "yes");
}

TEST_F(StartupTest, UntickedConsentOpensThePrivacyDialogUntilAccepted) {
    t->Frames(2);
    t->Tap(kTickX, kTickY);
    ASSERT_FALSE(Loading()->agreeTicked());
    RunToSecond(16);
    EXPECT_FALSE(Loading()->hasSwitchScene());
    EXPECT_TRUE(Quarn::LoadingPrivacyDialog::isShowing());
    // Unticking alone stores no consent; it turns 1 after the accept button.
    EXPECT_EQ(t->prefs().GetInt(app::LoadingSceneUI::EnterAgreeKey), 0);

    RunToSecond(18);
    EXPECT_TRUE(Quarn::LoadingPrivacyDialog::isShowing()) << "a second check leaves the open dialog alone";
    t->Tap(kAcceptX, kAcceptY);
    t->Frames(1);
    ASSERT_NE(Loading(), nullptr);
    EXPECT_TRUE(Loading()->agreeTicked());
    EXPECT_TRUE(Loading()->hasSwitchScene());
    EXPECT_EQ(t->prefs().GetInt(app::LoadingSceneUI::EnterAgreeKey), 1);
}

TEST_F(StartupTest, TickingAgainEntersAtOnceOnceTheMinimumIsOver) {
    t->Frames(2);
    t->Tap(kTickX, kTickY);
    RunToSecond(17);
    ASSERT_FALSE(Loading()->hasSwitchScene());
    Master::SDialogManager::instance().CloseDialog<Quarn::LoadingPrivacyDialog>();
    // Half a second keeps the count short of the even check at 18, which could otherwise make the
    // switch itself.
    t->Seconds(0.5);
    t->Tap(kTickX, kTickY);
    EXPECT_TRUE(Loading()->hasSwitchScene()) << "the tick itself runs the check, at an odd second";
}

TEST_F(StartupTest, TheSwitchActivatesTheMainScene) {
    ASSERT_EQ(SecondOfSwitch(), 16);
    // hasSwitchScene turns true while the loading scene is still there; these frames let the main
    // scene replace it.
    t->Frames(3);
    EXPECT_EQ(t->app().scenes().activeScene(), app::kMainScene);
    EXPECT_EQ(Loading(), nullptr);
}

TEST_F(StartupTest, TheLoadingScreenMatchesItsGolden) {
    t->Seconds(5);
    EXPECT_TRUE(t->MatchesScreenshot("loading"));
}

}  // namespace
}  // namespace startup_test
