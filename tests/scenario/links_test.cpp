// The pages the game links to, tapped as a player taps them: Settings' privacy policy, terms of
// use and contact, and the consent line's and consent dialog's links, each asking to open the
// address the host's settings give. Headless, the address is recorded and no browser starts.
#include <string>
#include <vector>

#include "app/Onboarded.h"
#include "game/board/GameConfig.h"
#include "game/board/GameMgr.h"
#include "game/views/MainView.h"
#include "game/views/SetView.h"
#include "frame/view_sys/ViewSys.h"
#include "game/board/BoardFrame.h"
#include "sdk/bridge/DefaultProxy.h"
#include "sdk/bridge/HostSettings.h"
#include "sdk/share/LoadingPrivacyDialog.h"
#include "startup_fixture.h"
#include "ui/GRichTextField.h"

namespace startup_test {
namespace {

const std::string kPrivacy = "https://mergeup.example/privacy";
const std::string kTerms = "https://mergeup.example/terms";
const std::string kContact = "mailto:support@mergeup.example";

// gtest constructs the fixture before SetUp and destroys it after TearDown, so the host's links
// are in place through both.
class Links : public StartupTest {
protected:
    Links() {
        Quarn::HostSettings host;
        host.testConfig = R"({"log":false})";
        host.links = {{"PrivacyCenter", kPrivacy}, {"TermsUseCenter", kTerms}, {"Email", kContact}};
        Quarn::InstallHostSettings(std::move(host));
    }
    // Empty settings replace the test's own, so its links do not carry over to a later test in the
    // same process.
    ~Links() override { Quarn::InstallHostSettings({}); }

    const std::vector<std::string>& Opened() { return t->app().openedUrls(); }
    // The centre is taken in the object's own coordinates and then mapped to the screen, so it
    // holds wherever its parents place it.
    void TapCentre(const ui::GObject& object) {
        const engine::Vector2 at = object.LocalToGlobal({object.width() / 2, object.height() / 2});
        t->Tap(at.x, at.y);
        t->Frames(2);
    }
    // A point on the link `tag` of a shown text, found as the player finds it: by looking.
    void TapLink(const ui::GRichTextField& text, const std::string& tag) {
        // Probes a grid 4 units apart, row by row from (1, 1), and takes the first point whose
        // link is `tag`.
        for (float y = 1; y < text.height(); y += 4)
            for (float x = 1; x < text.width(); x += 4)
                if (text.LinkAt({x, y}) == tag) {
                    // The first hit may lie right on the link's edge, so the tap goes 2 units
                    // further in: a hit at (21, 5) is tapped at (23, 7).
                    const engine::Vector2 at = text.LocalToGlobal({x + 2, y + 2});
                    t->Tap(at.x, at.y);
                    t->Frames(2);
                    return;
                }
        // FAIL leaves only this helper; the calling test runs on, and its check of the opened
        // addresses then fails too.
        FAIL() << "no link " << tag << " in \"" << text.text() << "\"";
    }
};

TEST_F(Links, SettingsOpensThePrivacyTermsAndContactPagesOfTheHost) {
    SecondOfSwitch();
    app::MarkRedeemOnboarded();
    // Stops at the first frame that has a game, or gives up after 600; the assertion below tells
    // the two apart.
    for (int frame = 0; frame < 600 && !RUVU::GameMgr::Current(); ++frame) t->Frames(1);
    ASSERT_NE(RUVU::GameMgr::Current(), nullptr);
    t->Seconds(1);
    auto& main = RUVU::frame::Views()->GetView<RUVU::MainView>(RUVU::UIConfig::MainView);
    TapCentre(*main.FairyComponent->GetChild("_SetBtn"));
    t->Seconds(1);
    auto settings = Master::SDialogManager::instance().GetDialog<RUVU::SetView>();
    ASSERT_TRUE(settings && settings->isOpen());
    // The order of the buttons here is the order of the addresses expected below.
    for (const char* button : {"_PrivacyBtn", "_TermsBtn", "_ContactBtn"}) {
        TapCentre(*settings->contentPane()->GetChild(button));
        t->Seconds(0.6);
    }
    // Comparing the whole list also catches a page opened twice or a tap that opened something
    // else.
    EXPECT_EQ(Opened(), (std::vector<std::string>{kPrivacy, kTerms, kContact}));
}

TEST_F(Links, TheConsentLineAndTheConsentDialogOpenThePrivacyAndTermsPages) {
    t->Frames(2);
    ASSERT_NE(Loading(), nullptr);
    auto line = Loading()->view()->GetChild("mTextBtnNode")->asCom()->GetChild("textNo")->As<ui::GRichTextField>();
    ASSERT_NE(line, nullptr);
    TapLink(*line, "PP");
    TapLink(*line, "TT");
    EXPECT_EQ(Opened(), (std::vector<std::string>{kPrivacy, kTerms}));

    auto dialog = Master::SDialogManager::instance().OpenDialog<Quarn::LoadingPrivacyDialog>();
    t->Seconds(1);
    ASSERT_TRUE(dialog && dialog->isOpen());
    auto content = dialog->contentPane()->GetChild("content")->As<ui::GRichTextField>();
    ASSERT_NE(content, nullptr);
    // Tapped in the opposite order to the line's links, so a dialog that mixed up the two tags
    // would show.
    TapLink(*content, "TT");
    TapLink(*content, "PP");
    // The record keeps growing through the test: the first two entries come from the consent line,
    // the last two from the dialog.
    EXPECT_EQ(Opened(), (std::vector<std::string>{kPrivacy, kTerms, kTerms, kPrivacy}));
}

}  // namespace
}  // namespace startup_test
