// The dialog registry: one dialog per class, the game paused while any is registered, and the
// life of a dialog from opening to disposal.
#include <filesystem>
#include <fstream>

#include "DialogTest.h"

namespace presenter_test {
namespace {

using Master::SPlayer;

// Opens and closes dialogs and compares the recorded life-cycle steps, the objects on the root and
// the state of the game. Opening registers a dialog and stops the game; closing takes it out of
// the registry at once, while the object stays on the root until its hide animation ends. Many
// checks therefore come in pairs, one right after the call and one after time has been moved on.
// Another part covers how dialogs are placed, how they take touches, and what happens when a
// button or a package is missing.
class DialogRegistryTest : public DialogTest {};

TEST_F(DialogRegistryTest, AskingToOpenAnOpenDialogKeepsOneDialogOpenedOnce) {
    auto first = FramedDialog::OpenDialog();
    auto second = FramedDialog::OpenDialog();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->name(), "FramedDialog");
    EXPECT_EQ(OnRoot("FramedDialog"), 1);
    EXPECT_EQ(OnRoot("DialogModalLayer"), 1);
    // One set of steps for two calls shows that the second call just returned the registered
    // dialog without initialising it again.
    EXPECT_EQ(StepsOf("FramedDialog"),
              (std::vector<std::string>{"FramedDialog.OnInit", "FramedDialog.OnEnter", "FramedDialog.InitTouchListener"}));
    EXPECT_TRUE(FramedDialog::isShowing());
    EXPECT_FALSE(SPlayer::isRunning());
}

TEST_F(DialogRegistryTest, ArgumentsReachInitDataOnlyWhenThereAreAny) {
    auto dialog = FramedDialog::OpenDialog("coins", 25);
    // With arguments InitData comes before OnInit; without them, as for the plain dialog below,
    // the steps start at OnInit.
    ASSERT_EQ(StepsOf("FramedDialog").front(), "FramedDialog.InitData");
    EXPECT_EQ(Master::SDialog::TryGetArgs<std::string>(dialog->lastArgs, 0, ""), "coins");
    EXPECT_EQ(Master::SDialog::TryGetArgs<int>(dialog->lastArgs, 1, 0), 25);
    // Two arguments were passed, so index 2 is past the end and gives the default.
    EXPECT_EQ(Master::SDialog::TryGetArgs<int>(dialog->lastArgs, 2, -1), -1);
    // A present argument of another type throws instead of giving the default: 25 is stored as an
    // int, and a double is not converted from it.
    EXPECT_THROW(Master::SDialog::TryGetArgs<double>(dialog->lastArgs, 1, 0), std::bad_any_cast);
    PlainDialog::OpenDialog();
    EXPECT_EQ(StepsOf("PlainDialog").front(), "PlainDialog.OnInit");
}

TEST_F(DialogRegistryTest, ClosingRunsTheGameAgainAndDisposesAfterTheHideAnimation) {
    auto dialog = FramedDialog::OpenDialog();
    int closed = 0, ticks = 0;
    dialog->onClose().Add([&] { ++closed; });
    // The listener is registered under the dialog, which is how closing the dialog can end it.
    SPlayer::listener().OnUpdate(dialog.get(), [&] { ++ticks; });
    Seconds(1);
    ASSERT_GT(ticks, 0);
    dialog->Close();
    // The second call must do nothing: onClose fires once and OnExit is recorded once.
    dialog->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(FramedDialog::isShowing());
    EXPECT_TRUE(SPlayer::isRunning());
    EXPECT_FALSE(dialog->touchable());
    EXPECT_FALSE(dialog->contentPane()->GetChild("okButton")->touchable());
    // Updates must stop at Close, not at disposal. The dialog is still hiding 0.15 s later and is
    // disposed by 0.25 s, and the count may not move in between.
    const int ticksAtClose = ticks;
    Seconds(0.15);
    EXPECT_EQ(ticks, ticksAtClose) << "a closed dialog keeps its runtime listeners";
    EXPECT_FALSE(dialog->isDisposed());
    Seconds(0.1);
    EXPECT_TRUE(dialog->isDisposed());
    EXPECT_EQ(OnRoot("DialogModalLayer"), 0);
    EXPECT_EQ(StepsOf("FramedDialog").back(), "FramedDialog.OnExit");
    EXPECT_EQ(std::count(DialogSteps().begin(), DialogSteps().end(), "FramedDialog.OnExit"), 1);
}

TEST_F(DialogRegistryTest, ADialogClosedDuringItsShowAnimationStillGoesAway) {
    auto first = FramedDialog::OpenDialog();
    // At 0.1 s the show animation is still running, so its end would fall after the close.
    Seconds(0.1);
    first->Close();
    // The closing dialog is still on the root here, so two dialogs of one class exist for a
    // moment, but the registry knows just the new one.
    auto second = FramedDialog::OpenDialog();
    EXPECT_NE(first, second) << "a closed dialog is out of the registry at once";
    Seconds(0.25);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_FALSE(first->touchable()) << "the show animation must not end on a closing dialog";
    EXPECT_EQ(OnRoot("FramedDialog"), 1);
    EXPECT_EQ(OnRoot("DialogModalLayer"), 1) << "only the new dialog's layer is left";
    EXPECT_FALSE(SPlayer::isRunning());
}

// One way of showing a dialog: the alpha and scale expected right after opening, a time at which
// touches are still refused and a time by which they are taken.
struct ShowCase {
    const char* name;
    bool contentAnimation;
    float startAlpha, startScale;
    double notYet, done;  // seconds after opening
};

class DialogShowTest : public DialogTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(DialogShowTest, TheDialogTakesTouchesOnlyWhenItsShowAnimationEnds) {
    const ShowCase& c = GetParam();
    std::shared_ptr<Master::SDialog> dialog;
    if (c.contentAnimation) dialog = AnimatedDialog::OpenDialog();
    else dialog = PlainDialog::OpenDialog();
    EXPECT_FLOAT_EQ(dialog->alpha(), c.startAlpha);
    EXPECT_FLOAT_EQ(dialog->scaleX(), c.startScale);
    EXPECT_FALSE(dialog->touchable());
    Seconds(c.notYet);
    EXPECT_FALSE(dialog->touchable());
    // Moves on by the difference, since the clock already stands at notYet: 0.35 s and then 0.1 s
    // make 0.45 s for the scaled case.
    Seconds(c.done - c.notYet);
    EXPECT_TRUE(dialog->touchable());
    EXPECT_FLOAT_EQ(dialog->alpha(), 1);
    EXPECT_FLOAT_EQ(dialog->scaleX(), 1);
    // The layer behind the dialog fades to 0.7 and not to full alpha.
    EXPECT_NEAR(root->GetChild("DialogModalLayer")->alpha(), 0.7f, 1e-4);
}

// The scaled dialog grows from 0.7 and fades in from 0. The one with its own content animation
// stays at full size and alpha from the start and takes touches later, between 0.55 and 0.65 s.
INSTANTIATE_TEST_SUITE_P(Modes, DialogShowTest,
                         ::testing::Values(ShowCase{"Scaled", false, 0, 0.7f, 0.35, 0.45},
                                           ShowCase{"OwnAnimation", true, 1, 1, 0.55, 0.65}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogRegistryTest, CloseAllClosesEveryDialogAndTheGameRunsAfterTheLast) {
    FramedDialog::OpenDialog();
    PlainDialog::OpenDialog();
    FullDialog::OpenDialog();
    std::vector<bool> runningAtClose;
    // Runs inside each onClose, so it catches the state of the game at that moment and not after
    // the whole call.
    auto record = [&] { runningAtClose.push_back(SPlayer::isRunning()); };
    Manager().GetDialog<FramedDialog>()->onClose().Add(record);
    Manager().GetDialog<PlainDialog>()->onClose().Add(record);
    Manager().GetDialog<FullDialog>()->onClose().Add(record);
    Manager().CloseAllDialog();
    EXPECT_FALSE(Manager().hasAnyDialog());
    // Two dialogs close while others remain, so the game is still stopped. For the last one the
    // game already runs when its onClose fires.
    EXPECT_EQ(runningAtClose, (std::vector<bool>{false, false, true}));
    Seconds(0.3);
    EXPECT_EQ(OnRoot("FramedDialog") + OnRoot("PlainDialog") + OnRoot("FullDialog"), 0);
    EXPECT_EQ(OnRoot("DialogModalLayer"), 0);
}

TEST_F(DialogRegistryTest, ContentIsCentredOrFillsTheRootAndFollowsIt) {
    auto centred = PlainDialog::OpenDialog();
    auto full = FullDialog::OpenDialog();
    // The dialog is 400 x 300 on a 1080 x 1920 root: (1080 - 400) / 2 = 340 and (1920 - 300) / 2 =
    // 810. After the resize the same sum gives 400 and 850.
    EXPECT_EQ(centred->xy(), (ui::Vector2{340, 810}));
    EXPECT_EQ(full->size(), (ui::Vector2{1080, 1920}));
    root->SetSize(1200, 2000);
    EXPECT_EQ(centred->xy(), (ui::Vector2{400, 850}));
    EXPECT_EQ(full->size(), (ui::Vector2{1200, 2000}));
    EXPECT_EQ(full->contentPane()->size(), (ui::Vector2{1200, 2000}));
    EXPECT_EQ(full->contentPane()->name(), "FullDialog");
}

TEST_F(DialogRegistryTest, CloseButtonsInTheFrameOrTheContentCloseTheDialog) {
    auto framed = FramedDialog::OpenDialog();
    auto plain = PlainDialog::OpenDialog();
    // Both places for a close button are covered: nested in the frame and directly in the content.
    for (auto& [dialog, path] : {std::pair<Master::SDialog*, const char*>{framed.get(), "frame.closeButton"},
                                 {plain.get(), "closeButton"}}) {
        ui::GObjectPtr button = dialog->contentPane()->GetChildByPath(path);
        ASSERT_NE(button, nullptr) << path;
        button->onClick.Call(button.get());
        EXPECT_FALSE(dialog->isOpen()) << path;
    }
}

TEST_F(DialogRegistryTest, TouchesBehindAnOpenDialogAreSwallowed) {
    int behind = 0;
    auto below = std::make_shared<ui::GGraph>();
    // The shape fills the whole root, so a tap that got past the dialog would be counted.
    below->DrawRect(1080, 1920, 0, ui::Color::Black(), ui::Color::White());
    below->onClick.Add([&] { ++behind; });
    root->AddChild(below);
    PlainDialog::OpenDialog();
    Seconds(0.5);
    // The point lies outside the centred dialog, which starts at (340, 810), so it is the layer
    // behind the dialog that must take the tap.
    app.Tap(50, 50);
    EXPECT_EQ(behind, 0);
}

TEST_F(DialogRegistryTest, AMissingButtonIsNamedInAnErrorAndTheDialogStillOpens) {
    auto dialog = FramedDialog::OpenDialog();
    // A path that leads nowhere gives null and one error, and the dialog goes on as before.
    EXPECT_EQ(dialog->AddButtonClick("frame.nowhere", [] {}, 0), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Dialog:AddButtonClick could not found button:FramedDialog, in:ui://dlgt0001d0");
    EXPECT_TRUE(dialog->isOpen());
}

// Its package exists just in the test below, which writes the file.
class BrokenDialog : public RecordingDialog<BrokenDialog> {
public:
    BrokenDialog() { SetContentWith("Broken", "BrokenDialog", FixMode::Center); }
};

// A package file that cannot be read keeps its dialog closed, with one line; the others still open.
TEST_F(DialogRegistryTest, ADialogWhosePackageCannotBeReadStaysClosed) {
    testing_support::TempDir packages("broken-package");
    // The package root is about to move, so the good package is copied along; the last check opens
    // a dialog from it.
    std::filesystem::copy(std::filesystem::path(MERGEUP_SOURCE_DIR) / "tests/presenter/data/DialogTest",
                          packages.path() / "DialogTest", std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(packages.path() / "Broken");
    ui::UIPackage::SetRoot(packages.path());
    // The first text is JSON cut short, the second is no JSON at all. Opening the stream truncates
    // the file, so each pass sees its own text alone.
    for (const char* text : {"{\"id\": ", "\x01\x02 random bytes"}) {
        std::ofstream(packages.path() / "Broken/package.json") << text;
        errors.clear();
        EXPECT_EQ(BrokenDialog::OpenDialog(), nullptr);
        EXPECT_FALSE(BrokenDialog::isShowing());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with("dialog BrokenDialog cannot open: ")) << errors[0];
        // A dialog that failed to open must not be left registered, as that would keep the game
        // stopped.
        EXPECT_TRUE(SPlayer::isRunning());
    }
    EXPECT_TRUE(PlainDialog::OpenDialog()->isOpen());
}

}  // namespace
}  // namespace presenter_test
