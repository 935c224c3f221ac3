// The wait list: queued openers run at once when no dialog is up, else one second after the last
// dialog closed, one at a time.
#include "DialogTest.h"

namespace presenter_test {
namespace {

using Master::SPlayer;

class DialogWaitListTest : public DialogTest {
protected:
    // The tag is recorded before the opener runs, so `ran` gives the order in which the manager
    // called the openers even when an opener shows no dialog.
    void QueueOpen(const char* tag, std::function<void()> open) {
        Manager().AddDialogToWaitList([this, tag, open = std::move(open)] {
            ran.emplace_back(tag);
            open();
        });
    }
    std::vector<std::string> ran;
};

TEST_F(DialogWaitListTest, AnOpenerQueuedWithNoDialogUpRunsAtOnce) {
    QueueOpen("plain", [] { PlainDialog::OpenDialog(); });
    EXPECT_TRUE(PlainDialog::isShowing());
}

TEST_F(DialogWaitListTest, AQueuedDialogOpensOneSecondAfterTheOpenOneClosesWhileTheGameRuns) {
    auto framed = FramedDialog::OpenDialog();
    QueueOpen("plain", [] { PlainDialog::OpenDialog(); });
    // Three seconds is well past the one-second delay, so time spent waiting behind an open dialog
    // does not count towards it.
    Seconds(3);
    EXPECT_FALSE(PlainDialog::isShowing()) << "a dialog is up";
    framed->Close();
    // 0.9 and then 0.15 more straddle the one-second mark: nothing at 0.9 s after Close, the
    // dialog up by 1.05 s. In the gap the game runs again.
    Seconds(0.9);
    EXPECT_FALSE(PlainDialog::isShowing());
    EXPECT_TRUE(SPlayer::isRunning());
    Seconds(0.15);
    EXPECT_TRUE(PlainDialog::isShowing());
    EXPECT_FALSE(SPlayer::isRunning());
}

TEST_F(DialogWaitListTest, TheSecondOpenerWaitsForTheDialogTheFirstOpenedPlusASecond) {
    auto framed = FramedDialog::OpenDialog();
    QueueOpen("plain", [] { PlainDialog::OpenDialog(); });
    QueueOpen("full", [] { FullDialog::OpenDialog(); });
    framed->Close();
    Seconds(1.05);
    EXPECT_EQ(ran, std::vector<std::string>{"plain"});
    // The second opener has no timer of its own. Two more seconds with the plain dialog up change
    // nothing; its second starts when that dialog closes.
    Seconds(2);
    EXPECT_FALSE(FullDialog::isShowing());
    Manager().CloseDialog<PlainDialog>();
    Seconds(0.9);
    EXPECT_FALSE(FullDialog::isShowing());
    Seconds(0.15);
    EXPECT_TRUE(FullDialog::isShowing());
}

TEST_F(DialogWaitListTest, OpenersThatOpenNothingRunOnePerFrameAfterTheSecond) {
    auto framed = FramedDialog::OpenDialog();
    for (const char* tag : {"a", "b", "c"}) QueueOpen(tag, [] {});
    framed->Close();
    int frames = 0;
    // The cap of 90 frames makes an opener that is never called fail the check below instead of
    // looping forever.
    while (ran.empty() && frames < 90) {
        app.Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 1) << "one second at 60 frames a second";
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
    // Opener "a" showed no dialog, so no new second starts: "b" follows on the next frame and "c"
    // on the one after.
    app.Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    app.Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(DialogWaitListTest, ClearForgetsQueuedOpeners) {
    FramedDialog::OpenDialog();
    QueueOpen("plain", [] { PlainDialog::OpenDialog(); });
    // Clear drops the open dialog as well as the queue. The two seconds that follow outlast the
    // delay, so a surviving opener would show up in `ran`.
    Manager().Clear();
    EXPECT_FALSE(Manager().hasAnyDialog());
    Seconds(2);
    EXPECT_TRUE(ran.empty());
}

}  // namespace
}  // namespace presenter_test
