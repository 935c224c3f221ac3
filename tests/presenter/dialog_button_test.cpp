// Debounced buttons: the dialogs' count game time, SUIExtend's count real time.
#include "DialogTest.h"
#include "presenter/dialog/SUIExtend.h"

namespace presenter_test {
namespace {

// Counts how many clicks reach a handler registered with a minimum interval. SetUp opens a framed
// dialog, and each test adds handlers, fires clicks straight at the buttons and moves the clock
// between them.
class DialogButtonTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        dialog = FramedDialog::OpenDialog();
        // Past the first interval: a button's last accepted time starts at 0.
        Seconds(1.5);
    }
    ui::GObject* Button(const char* path) { return dialog->contentPane()->GetChildByPath(path).get(); }
    // Calls the listeners directly, so neither hit testing nor the dialog's touchable state plays
    // a part.
    static void Click(ui::GObject* button) { button->onClick.Call(button); }

    std::shared_ptr<FramedDialog> dialog;
};

TEST_F(DialogButtonTest, ThreeClicksWithinHalfASecondCallADebouncedButtonOnce) {
    int calls = 0;
    ui::GObject* ok = dialog->AddButtonClick("okButton", [&] { ++calls; }, 1);
    ASSERT_EQ(ok, Button("okButton"));
    for (int i = 0; i < 3; ++i) {
        Click(ok);
        Seconds(0.2);
    }
    EXPECT_EQ(calls, 1);
    // The clicks came at 0, 0.2 and 0.4 s and the loop ended at 0.6 s. This brings it to 1.1 s,
    // past the 1 s interval counted from the accepted click.
    Seconds(0.5);
    Click(ok);
    EXPECT_EQ(calls, 2);
}

TEST_F(DialogButtonTest, ButtonsAreDebouncedEachOnItsOwnAndWithoutIntervalNotAtAll) {
    int ok = 0, title = 0, plain = 0;
    dialog->AddButtonClick("okButton", [&] { ++ok; }, 1);
    dialog->AddButtonClick("title", [&] { ++title; }, 1);
    // An interval of 0 turns the debounce off, so both clicks in the same instant count.
    dialog->AddButtonClick("rows", [&] { ++plain; }, 0);
    for (const char* path : {"okButton", "title", "rows", "okButton", "title", "rows"}) Click(Button(path));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(title, 1);
    EXPECT_EQ(plain, 2);
}

// With the game's clock stopped, only the real-time debounce lets a later click through.
TEST_F(DialogButtonTest, TheDialogsCountGameTimeAndSUIExtendCountsRealTime) {
    int dialogCalls = 0, extendCalls = 0;
    ui::GObject* ok = dialog->AddButtonClick("okButton", [&] { ++dialogCalls; }, 1);
    ui::GObject* title = Master::SUIExtend::AddButtonClick(Button("title"), [&] { ++extendCalls; }, 1);
    Click(ok);
    Click(title);
    // From here Seconds moves real time but not game time, so the dialog's button still sees no
    // time passed since its first click.
    engine::Time::SetTimeScale(0);
    Seconds(1.5);
    Click(ok);
    Click(title);
    EXPECT_EQ(dialogCalls, 1);
    EXPECT_EQ(extendCalls, 2);
}

TEST_F(DialogButtonTest, SUIExtendForgetsAButtonThatLeavesTheStage) {
    int calls = 0;
    // Holding the pointer keeps the button alive while it has no parent.
    auto button = dialog->contentPane()->GetChild("okButton");
    Master::SUIExtend::AddButtonClick(button.get(), [&] { ++calls; }, 1);
    Click(button.get());
    button->RemoveFromParent();
    dialog->contentPane()->AddChild(button);
    Click(button.get());
    EXPECT_EQ(calls, 2) << "the last click time went with the stage";
    // A null button gives null back and logs one error.
    EXPECT_EQ(Master::SUIExtend::AddButtonClick(nullptr, [] {}, 1), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace presenter_test
