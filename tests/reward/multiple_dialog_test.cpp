// The multiplied-reward dialog: what the strip shows, what is paid, when, and how often.
#include "reward/MultipleRewardTest.h"

#include <vector>

namespace multiple_test {
namespace {

using Reward::RewardItemType;

// The index and the multiple are set to disagree, so the test can tell them apart: the strip halts
// on x5, but the text shows x3 and the booking is 2 x 3 units, 60000 atoms.
TEST_F(MultipleRewardTest, TheStripStopsOnItsIndexWhileTheDataDecidesWhatIsPaid) {
    Open(Award(LucyAwardType::Diomond, 2, SdkIdentify::ji_3));
    app.Seconds(0.5);
    TapChild("btnAd");
    app.Frames(2);
    EXPECT_EQ(videos, 1);
    EXPECT_FALSE(Child("btnAd")->visible());
    EXPECT_FALSE(Child("btnNoThanks")->visible());
    ASSERT_TRUE(RunUntilSpinFinished());
    EXPECT_EQ(CentredCell(), "x5");
    EXPECT_TRUE(Child("mulText")->visible());
    EXPECT_EQ(Child("mulText")->text(), "x3");
    // Together with the next wait this brackets the booking between 2.2 and 2.3 seconds after the
    // spin. A change to the roll time or to the delay after it has to move both numbers.
    app.Seconds(2.2);
    EXPECT_EQ(Atoms(RewardItemType::Cash), 0) << "the amount is still rolling";
    app.Seconds(0.1);
    EXPECT_EQ(Atoms(RewardItemType::Cash), 60000);
    EXPECT_EQ(Child("rewardText")->text(), "+6");
    EXPECT_TRUE(Master::SPlayer::isRunning());
    // Waits well past the booking, so that a second one from a late timer or callback would show.
    app.Seconds(3);
    EXPECT_EQ(Atoms(RewardItemType::Cash), 60000) << "booked once";
}

TEST_F(MultipleRewardTest, AMultipleOfOneSkipsTheRollAndBooksSooner) {
    MultipleRewardData data = Award(LucyAwardType::Gold, 10, SdkIdentify::ji_3);
    // With nothing to multiply the amount stays at +10, and the booking falls between 1.2 and 1.3
    // seconds after the spin, one second sooner than with a roll.
    data.multiple = 1;
    Open(data);
    app.Seconds(0.5);
    TapChild("btnAd");
    ASSERT_TRUE(RunUntilSpinFinished());
    EXPECT_EQ(Child("rewardText")->text(), "+10");
    app.Seconds(1.2);
    EXPECT_EQ(Atoms(RewardItemType::Gold), 0);
    app.Seconds(0.1);
    EXPECT_EQ(Atoms(RewardItemType::Gold), 100000);
}

TEST_F(MultipleRewardTest, NoThanksAppearsAfterTwoSecondsAndBooksTheBaseAmount) {
    Open(Award(LucyAwardType::Diomond, 0.57, SdkIdentify::ji_3));
    EXPECT_EQ(Child("rewardText")->text(), "+0.57");
    app.Seconds(1.9);
    EXPECT_FALSE(Child("btnNoThanks")->visible());
    // Tapped on purpose while still hidden: the touch must neither book nor close the dialog.
    TapChild("btnNoThanks");
    EXPECT_EQ(Atoms(RewardItemType::Cash), 0) << "a hidden button takes no touch";
    app.Seconds(0.2);
    EXPECT_TRUE(Child("btnNoThanks")->visible());
    // The button fades in, so it is visible some time before it is fully opaque.
    app.Seconds(0.3);
    EXPECT_FLOAT_EQ(Child("btnNoThanks")->alpha(), 1);
    TapChild("btnNoThanks");
    app.Frames(2);
    EXPECT_EQ(Atoms(RewardItemType::Cash), 5700);
    EXPECT_FALSE(dialog->isOpen());
}

TEST_F(MultipleRewardTest, AFreePlacementMultipliesWithoutVideoAndCountsTwoUses) {
    Open(Award(LucyAwardType::Gold, 4, SdkIdentify::ji_2));
    EXPECT_EQ(FreeUses(SdkIdentify::ji_2), 1) << "one use counted on enter";
    // Longer than the two seconds after which a paid placement shows its way out, so the button is
    // absent here and not merely late.
    app.Seconds(3);
    EXPECT_FALSE(Child("btnNoThanks")->visible()) << "a free offer has no way out";
    TapChild("btnAd");
    EXPECT_EQ(FreeUses(SdkIdentify::ji_2), 2);
    ASSERT_TRUE(RunUntilSpinFinished());
    app.Seconds(2.3);
    EXPECT_EQ(videos, 0);
    EXPECT_EQ(Atoms(RewardItemType::Gold), 120000);
}

// The back key takes the way out the screen offers: "no thanks" once it shows, the free claim when
// there is no other.
TEST_F(MultipleRewardTest, TheBackKeyTakesTheWayOutOnScreen) {
    Open(Award(LucyAwardType::Gold, 4, SdkIdentify::ji_2));
    app.Seconds(0.6);
    EXPECT_TRUE(Master::SDialogManager::instance().PressBack());
    EXPECT_EQ(FreeUses(SdkIdentify::ji_2), 2) << "the free claim was taken";
    ASSERT_TRUE(RunUntilSpinFinished());
    app.Seconds(2.3);
    EXPECT_EQ(Atoms(RewardItemType::Gold), 120000);
    EXPECT_FALSE(dialog->isOpen());

    // The second half awards diamonds, which are booked as Cash, so the gold paid above cannot
    // blur its result.
    Open(Award(LucyAwardType::Diomond, 0.57, SdkIdentify::ji_3));
    Master::SDialogManager::instance().PressBack();
    app.Frames(2);
    EXPECT_TRUE(dialog->isOpen()) << "nothing to press before no thanks shows";
    app.Seconds(2.5);
    Master::SDialogManager::instance().PressBack();
    app.Frames(2);
    EXPECT_EQ(Atoms(RewardItemType::Cash), 5700);
    EXPECT_FALSE(dialog->isOpen());
}

TEST_F(MultipleRewardTest, AVideoForAnotherPlacementIsIgnored) {
    Open(Award(LucyAwardType::Diomond, 1, SdkIdentify::ji_3));
    // The dialog was opened for ji_3. A reward for ji_0 must not start the spin or use up the
    // offer, so the ad button is still there after six seconds.
    Quarn::AdSdkPresenter::Instance()->listener.EmitVideoAdReward(SdkIdentify::ji_0);
    app.Seconds(6);
    EXPECT_FALSE(spinFinished);
    EXPECT_TRUE(Child("btnAd")->visible());
}

// The remote configuration may send a strip of one step or none: the player who watched is still
// paid, at least the plain amount, and the game goes on.
TEST_F(MultipleRewardTest, AStripOfOneStepOrNoneStillPaysAndCloses) {
    struct Case {
        std::vector<double> steps;
        int index;
        double multiple;
        int64_t atoms;
    };
    // The base reward is 2 units. No steps pay it once, 20000 atoms; a step of 3 pays 60000, even
    // when index 4 lies outside the strip. A step of 0.5 would come to 10000, but the payment
    // never falls below the plain 20000.
    const Case cases[] = {{{}, 0, 1, 20000}, {{3}, 0, 3, 60000}, {{3}, 4, 3, 60000}, {{0.5}, 0, 0.5, 20000}};
    for (const Case& c : cases) {
        Reward::RewardPresenter::Instance()->Clear(RewardItemType::Cash);
        MultipleRewardData data = Award(LucyAwardType::Diomond, 2, SdkIdentify::ji_3);
        data.muplelist = c.steps;
        data.index = c.index;
        data.multiple = c.multiple;
        // The flag is shared by the rounds and still true from the one before, so it has to be
        // reset for the wait below to mean anything.
        spinFinished = false;
        Open(data);
        // Set to false by hand, so that reading true at the end proves the dialog let the game go
        // on.
        Master::SPlayer::SetIsRunning(false);
        app.Seconds(0.5);
        TapChild("btnAd");
        ASSERT_TRUE(RunUntilSpinFinished()) << c.steps.size() << " steps";
        app.Seconds(2.5);
        EXPECT_EQ(Atoms(RewardItemType::Cash), c.atoms) << c.steps.size() << " steps";
        EXPECT_FALSE(dialog->isOpen());
        EXPECT_TRUE(Master::SPlayer::isRunning());
        app.Seconds(1.5);  // the dialog's closing animation
    }
}

struct AtomCase {
    double reward, multiple;
    LucyAwardType type;
    int64_t atoms;
};

// RewardAtoms is static, so the arithmetic is checked without opening a dialog. 0.57 x 3 as
// doubles falls just under 1.71 and must still give 17100 atoms, not 17099.
TEST(MultipleRewardAtoms, AmountsJustBelowAWholeAtomAreNotLost) {
    const AtomCase cases[] = {
        {0.57, 1, LucyAwardType::Diomond, 5700},
        {0.57, 3, LucyAwardType::Diomond, 17100},
        {0.29, 1, LucyAwardType::Gold, 2900},
        {1.5, 2.5, LucyAwardType::Gold, 37500},
        {0, 5, LucyAwardType::Diomond, 0},
    };
    for (const AtomCase& c : cases)
        EXPECT_EQ(MultipleRewardDialog::RewardAtoms(c.reward, c.multiple, c.type), c.atoms)
            << c.reward << " x " << c.multiple;
}

}  // namespace
}  // namespace multiple_test

namespace multiple_test {
namespace {

TEST_F(MultipleRewardTest, TheDialogWhileItsStripRunsLooksAsDesigned) {
    MultipleRewardData data = Award(LucyAwardType::Diomond, 12.5, SdkIdentify::ji_3);
    data.isnew = true;
    Open(data);
    app.Seconds(0.5);
    TapChild("btnAd");
    // The picture is taken at a fixed moment, 1.5 seconds after the tap with the strip still
    // moving. A change to the strip's timing therefore changes the screenshot too.
    app.Seconds(1.5);
    EXPECT_TRUE(app.MatchesScreenshot("multiple_reward"));
}

}  // namespace
}  // namespace multiple_test
