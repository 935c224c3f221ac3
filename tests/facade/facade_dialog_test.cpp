// The facade queues reward dialogs behind the open ones and opens menus at once.
#include "presenter/DialogTest.h"
#include "facade/QuarnSDK.h"

namespace presenter_test {
namespace {

using Quarn::QuarnSDK;

class FacadeDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The first reward opens one dialog, the second another, so each can be closed alone.
        QuarnSDK::dialogs().multipleReward = [this](const RUVU::MultipleRewardData& data) {
            // Recorded before the size is tested, so the first reward sees a size of 1 and opens
            // PlainDialog, and later ones open FullDialog.
            shown.push_back(data.amount);
            if (shown.size() == 1) PlainDialog::OpenDialog();
            else FullDialog::OpenDialog();
        };
    }
    std::vector<double> shown;
};

RUVU::MultipleRewardData Reward(double amount) {
    RUVU::MultipleRewardData data;
    data.amount = amount;
    return data;
}

TEST_F(FacadeDialogTest, TwoRewardsQueuedBehindAnOpenDialogAppearOneAfterAnother) {
    auto framed = FramedDialog::OpenDialog();
    QuarnSDK::OpenMultipleReward(Reward(5));
    QuarnSDK::OpenMultipleReward(Reward(7));
    Seconds(2);
    EXPECT_TRUE(shown.empty()) << "both wait for the open dialog";
    framed->Close();
    // The queue is given 1.1 seconds after the close to bring up the next dialog.
    Seconds(1.1);
    EXPECT_EQ(shown, std::vector<double>{5});
    // Three more seconds without a second reward show that it waits for a dialog to close and not
    // for time to pass.
    Seconds(3);
    EXPECT_EQ(shown.size(), 1u) << "the second waits for the first to close";
    Manager().CloseDialog<PlainDialog>();
    Seconds(1.1);
    EXPECT_EQ(shown, (std::vector<double>{5, 7}));
    EXPECT_TRUE(FullDialog::isShowing());
}

TEST_F(FacadeDialogTest, TheSpinAndTheNewBlockViewPauseTheRuntimeBeforeTheyQueue) {
    RUVU::LuckySpinData spin;
    RUVU::NewBlockData block;
    int opened = 0;
    // Comparing addresses counts the call only when the opener receives the caller's own object
    // and not a copy.
    QuarnSDK::dialogs().luckySpin = [&](RUVU::LuckySpinData& data) { opened += &data == &spin; };
    QuarnSDK::dialogs().newBlock = [&](RUVU::NewBlockData& data) { opened += &data == &block; };
    auto framed = FramedDialog::OpenDialog();
    // The dialog is closed and given time to go, so nothing is up when the openers are called.
    framed->Close();
    Seconds(1.1);
    QuarnSDK::OpenLuckySpin(spin);
    EXPECT_FALSE(Master::SPlayer::isRunning());
    EXPECT_EQ(opened, 1) << "no dialog is up: the queued opener runs at once, with the caller's record";
    // Set back by hand, or the second check would pass on the pause left by the spin.
    Master::SPlayer::SetIsRunning(true);
    QuarnSDK::OpenNewBlockView(block);
    EXPECT_FALSE(Master::SPlayer::isRunning());
    EXPECT_EQ(opened, 2);
}

TEST_F(FacadeDialogTest, NothingPausesTheGameForADialogThatCannotOpen) {
    // Empties every opener, so the three calls below find nothing to open.
    QuarnSDK::dialogs() = {};
    RUVU::LuckySpinData spin;
    RUVU::NewBlockData block;
    QuarnSDK::OpenLuckySpin(spin);
    QuarnSDK::OpenNewBlockView(block);
    QuarnSDK::OpenSkinChipRewardDialog();
    EXPECT_TRUE(Master::SPlayer::isRunning());
    auto framed = FramedDialog::OpenDialog();
    // Handed in after the call was made. Had OpenLuckySpin queued anything, closing the framed
    // dialog would now run this opener and PlainDialog would show.
    QuarnSDK::dialogs().luckySpin = [](RUVU::LuckySpinData&) { PlainDialog::OpenDialog(); };
    framed->Close();
    Seconds(2);
    EXPECT_FALSE(PlainDialog::isShowing()) << "nothing was queued for the dialogs that were missing";
    EXPECT_TRUE(Master::SPlayer::isRunning());
}

TEST_F(FacadeDialogTest, ADialogNobodyHandedInIsReportedNotAvailable) {
    std::vector<std::string> warnings;
    engine::log::SetSink([&](engine::log::Level level, std::string_view line) {
        // Lines of other levels are dropped, so they cannot disturb the count of two.
        if (level == engine::log::Level::Warning) warnings.emplace_back(line);
    });
    QuarnSDK::OpenHelpView();
    RUVU::GameOverData over;
    QuarnSDK::OpenGameOverView(over);
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("help"), std::string::npos);
    EXPECT_NE(warnings[1].find("game over"), std::string::npos);
}

}  // namespace
}  // namespace presenter_test
