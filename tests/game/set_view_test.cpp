// The settings and help dialogs: the switches shown and changed, the "c_setting" codes of every
// control, the language box, and the help page's tracking.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BoardGameTest.h"
#include "DialogTest.h"
#include "game/views/HelpView.h"
#include "game/views/SetView.h"
#include "presenter/audio/SAudioManager.h"
#include "presenter/audio/SVibrationManager.h"
#include "presenter/language/LanguageMgr.h"
#include "facade/QuarnSDK.h"

namespace {

using board_game_test::BoardGameTest;
using dialog_test::Child;
using dialog_test::Page;
using dialog_test::TapChild;
using Language::LanguageMgr;
using Master::SAudioManager;
using Master::SVibrationManager;
using RUVU::SetView;

// Opens the settings and help dialogs through the facade, taps their controls and compares three
// things: what the control shows, what the manager behind it holds, and which codes were tracked.
// Open() must follow Start() and leaves the dialog in `view`, which the tests then tap. The codes
// are read back in the order they were sent, so the order of taps in a test is part of what it
// expects.
class Settings : public BoardGameTest {
protected:
    void Open() {
        Quarn::QuarnSDK::OpenSetView();
        view = Master::SDialogManager::instance().GetDialog<SetView>();
        // A failed ASSERT leaves just the function it stands in, so it ends Open() but not the
        // test that called it.
        ASSERT_NE(view, nullptr);
        app().Seconds(dialog_test::kShown);
    }
    std::vector<std::string> SettingCodes() const {
        std::vector<std::string> codes;
        for (const auto& event : Events("c_setting")) codes.push_back(event["pairs"]["eb_key1"]);
        return codes;
    }

    // The list of the open dropdown: the root's popup holds it.
    static ui::GList* DropdownList() {
        // The search runs from the last child of the root, which is drawn on top, down to the
        // first. It looks one level into each component and gives null when no list is open.
        ui::GRoot* root = ui::GRoot::inst();
        for (int i = root->numChildren() - 1; i >= 0; --i) {
            ui::GComponent* popup = root->GetChildAt(i)->asCom();
            if (!popup) continue;
            for (const ui::GObjectPtr& child : popup->children())
                if (ui::GList* list = child->asList()) return list;
        }
        return nullptr;
    }

    std::shared_ptr<SetView> view;
};

// Pairs a button with a reader of the real switch, so the page on the button can be checked
// against it.
struct SwitchCase {
    std::string button;
    std::function<bool()> isOpen;
};

TEST_F(Settings, EachToggleShowsItsSwitchAndFlipsIt) {
    Start();
    // Music starts off, so the loop meets a switch that begins closed.
    SAudioManager::instance()->SetIsMusicOpen(false);
    Open();
    const SwitchCase cases[] = {
        {"_MusicBtn", [] { return SAudioManager::instance()->isMusicOpen(); }},
        {"_AudioBtn", [] { return SAudioManager::instance()->isSoundOpen(); }},
        {"_VibrationBtn", [] { return SVibrationManager::instance()->isVibrationOpen(); }},
    };
    EXPECT_FALSE(cases[0].isOpen());
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.button);
        const bool before = c.isOpen();
        EXPECT_EQ(Page(*view, c.button, "c1"), before ? "open" : "close");
        TapChild(app(), *view, c.button);
        EXPECT_EQ(c.isOpen(), !before);
        EXPECT_EQ(Page(*view, c.button, "c1"), before ? "close" : "open");
        // The second tap puts the switch back, which covers both directions whatever the starting
        // state.
        TapChild(app(), *view, c.button);
        EXPECT_EQ(c.isOpen(), before);
    }
    // Both taps on a button send the same code: it names the control, not the new state.
    EXPECT_EQ(SettingCodes(), (std::vector<std::string>{"1", "1", "2", "2", "3", "3"}));
}

TEST_F(Settings, TheLinksAreTrackedWithTheirCodes) {
    Start();
    Open();
    for (const char* link : {"_PrivacyBtn", "_TermsBtn", "_ContactBtn"}) {
        TapChild(app(), *view, link);
        app().Seconds(0.6);
    }
    EXPECT_EQ(SettingCodes(), (std::vector<std::string>{"4", "5", "6"}));
    EXPECT_TRUE(view->isOpen()) << "the native pages open over the game";
}

TEST_F(Settings, TheLanguageBoxListsEveryLanguageByItsOwnNameAndSwitchesToTheChosenOne) {
    Start();
    Open();
    ui::GComboBox* box = Child(*view, "_Language")->asComboBox();
    ASSERT_NE(box, nullptr);
    std::vector<std::string> names, codes;
    // Codes and names are gathered in one pass, so the same index means the same language in both
    // lists.
    for (const auto& [code, name] : LanguageMgr::supportTypes()) {
        codes.push_back(code);
        names.push_back(name);
    }
    ASSERT_EQ(codes.size(), 8u);
    EXPECT_EQ(box->items(), names);
    EXPECT_EQ(box->values(), codes);
    EXPECT_EQ(box->value(), "en");
    EXPECT_EQ(Child(*view, "title")->text(), "Settings");

    dialog_test::Tap(app(), box);
    ASSERT_TRUE(box->dropdownShown());
    ui::GList* list = DropdownList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->numChildren(), 8);
    // The rows are placed when the list is first drawn or touched; the tap aims at a row before that.
    list->EnsureBoundsCorrect();
    // Row 1 is the second language, so codes[1] and names[1] are expected below.
    dialog_test::Tap(app(), list->GetChildAt(1).get());
    EXPECT_EQ(LanguageMgr::curLanguageKey(), codes[1]);
    EXPECT_EQ(app().prefs().GetString(LanguageMgr::SaveKey), codes[1]);
    EXPECT_EQ(box->text(), names[1]);
    EXPECT_EQ(Child(*view, "title")->text(), LanguageMgr::GetLanguageText("SetView.title"));
    // The title must change while the dialog stays open. Comparing with the looked-up text alone
    // would also pass if that lookup still gave the English word.
    EXPECT_NE(Child(*view, "title")->text(), "Settings");
    EXPECT_TRUE(SettingCodes().empty()) << "the language has no code of its own";
}

TEST_F(Settings, TheCloseButtonClosesIt) {
    Start();
    Open();
    TapChild(app(), *view, "_CloseBtn");
    app().Frames(2);
    EXPECT_FALSE(SetView::isShowing());
    // Closing the settings must leave the game running.
    EXPECT_TRUE(Master::SPlayer::isRunning());
}

TEST_F(Settings, TheBackKeyClosesSettingsAndHelp) {
    Start();
    Open();
    app().Key("Escape");
    app().Frames(2);
    EXPECT_FALSE(SetView::isShowing());
    // The settings get time to go away before the help page opens and the same key is tried on it.
    app().Seconds(0.5);
    Quarn::QuarnSDK::OpenHelpView();
    app().Seconds(dialog_test::kShown);
    app().Key("Escape");
    app().Frames(2);
    EXPECT_FALSE(RUVU::HelpView::isShowing());
}

TEST_F(Settings, LooksAsDesigned) {
    Start();
    // Vibration is switched off before the dialog opens, so the picture includes a closed switch.
    SVibrationManager::instance()->SetIsVibrationOpen(false);
    Open();
    EXPECT_TRUE(app().MatchesScreenshot("settings"));
}

TEST_F(Settings, TheHelpPageIsTrackedAndClosesOnItsButton) {
    Start();
    Quarn::QuarnSDK::OpenHelpView();
    auto help = Master::SDialogManager::instance().GetDialog<RUVU::HelpView>();
    ASSERT_NE(help, nullptr);
    // The event is counted before any time passes, so opening the page has to send it at once.
    EXPECT_EQ(Events("rule_s").size(), 1u);
    app().Seconds(dialog_test::kShown);
    TapChild(app(), *help, "_CloseBtn");
    app().Frames(2);
    EXPECT_FALSE(RUVU::HelpView::isShowing());
}

}  // namespace
