/*
 * Checks that view trees registered with AddObserver show the current language and follow it when
 * it changes. Show puts a view on the stage and registers it, which localises its fields at once;
 * SetCurLanguageKey and RefreshText then update the registered fields. A row is found by the
 * field's authored content or by its path of component names. Fields that leave the stage, arrive
 * late or are destroyed are covered as well.
 */
#include "language_fixture.h"

namespace language_test {
namespace {

class LanguageObserver : public LanguageTest {
protected:
    // With the default table and a silent device the language starts as "en", so the switches to
    // "zh" or "pt" in these tests are real changes.
    void SetUp() override { Boot(); }
    // A view on the stage, registered as dialogs register their content.
    ui::GComponentPtr Show(ui::GComponentPtr view) {
        // The view goes on the stage before it is registered, because fields off the stage are
        // left alone.
        root().AddChild(view);
        LanguageMgr::AddObserver(view.get(), false);
        return view;
    }
};

TEST_F(LanguageObserver, EitherKeyOfARowLocalisesItsFieldAtOnceAndOnEveryChange) {
    // The row's textKey is "Play#PLAY_BTN": the part on either side of the # finds it. "PLAY_BTN"
    // therefore already turns into "Play" in English.
    auto first = Text("Play"), second = Text("PLAY_BTN"), other = Text("Not a key");
    Show(Com("View", {first, second, other}));
    EXPECT_EQ(first->text(), "Play");
    EXPECT_EQ(second->text(), "Play");

    LanguageMgr::SetCurLanguageKey("zh");
    EXPECT_EQ(first->text(), "开始");
    EXPECT_EQ(second->text(), "开始");
    EXPECT_EQ(other->text(), "Not a key");
}

TEST_F(LanguageObserver, NestedComponentsButtonsAndChildPathsAreReached) {
    // This text is no key. The field is found by the names leading to it, "Main.panel.title", so
    // renaming a component here would break the match.
    auto title = Text("authored title", "title");
    auto deep = Text("PLAY_BTN");
    auto button = std::make_shared<ui::GButton>();
    auto buttonTitle = Text("Play", "title");
    button->AddChild(buttonTitle);
    Show(Com("Main", {Com("panel", {title, Com("inner", {deep})}), button}));

    LanguageMgr::SetCurLanguageKey("pt");
    EXPECT_EQ(title->text(), "Título");
    EXPECT_EQ(deep->text(), "Jogar");
    EXPECT_EQ(buttonTitle->text(), "Jogar");
}

TEST_F(LanguageObserver, AnInputGetsItsPromptLocalisedNotItsText) {
    auto typed = std::make_shared<ui::GTextInput>();
    // The key sits in the text of one input and in the prompt of the other. Either finds the row,
    // but the translation goes to the prompt, so what a player typed is not overwritten.
    typed->SetText("Enter account");
    auto empty = std::make_shared<ui::GTextInput>();
    empty->SetPromptText("Enter account");
    Show(Com("Form", {typed, empty}));

    LanguageMgr::SetCurLanguageKey("zh");
    EXPECT_EQ(typed->text(), "Enter account");
    EXPECT_EQ(typed->promptText(), "输入账号");
    EXPECT_EQ(empty->text(), "");
    EXPECT_EQ(empty->promptText(), "输入账号");
}

TEST_F(LanguageObserver, AnImageLoaderGetsTheAddressOfTheLanguage) {
    auto loader = std::make_shared<ui::GLoader>();
    loader->SetURL("flag_en.svg");
    Show(Com("Flags", {loader}));
    LanguageMgr::SetCurLanguageKey("pt");
    EXPECT_EQ(loader->url(), "flag_pt.svg");
}

TEST_F(LanguageObserver, AnEmptyEntryLeavesTheTextButCountsAsShownInThatLanguage) {
    auto blank = Text("Blank");
    Show(Com("View", {blank}));
    // The "zh" entry of this row is empty, so the old text stays. The field still counts as done
    // for "zh", which is why the later refresh does not touch the game's own text.
    LanguageMgr::SetCurLanguageKey("zh");
    EXPECT_EQ(blank->text(), "Blank");
    blank->SetText("changed by the game");
    LanguageMgr::Instance().RefreshText();
    EXPECT_EQ(blank->text(), "changed by the game");
}

TEST_F(LanguageObserver, AFieldOffTheStageIsLeftAloneAndComesBackNew) {
    auto field = Text("Play");
    auto view = Show(Com("View", {field}));
    view->RemoveChild(field);
    LanguageMgr::SetCurLanguageKey("zh");
    EXPECT_EQ(field->text(), "Play");

    view->AddChild(field);
    EXPECT_EQ(field->text(), "Play");  // shown anew only at the next refresh
    // Putting the field back does not localise it, but its registration survived the absence: a
    // refresh is enough, without another AddObserver.
    LanguageMgr::Instance().RefreshText();
    EXPECT_EQ(field->text(), "开始");
}

TEST_F(LanguageObserver, AFieldAddedLaterIsLocalisedOnlyWhenItsTreeIsRegisteredAgain) {
    auto view = Show(Com("View", {}));
    auto late = Text("Play");
    view->AddChild(late);
    // Registration covers the fields present at that moment, so even a language change passes
    // `late` by until the view is registered again.
    LanguageMgr::SetCurLanguageKey("zh");
    EXPECT_EQ(late->text(), "Play");
    LanguageMgr::AddObserver(view.get(), false);
    EXPECT_EQ(late->text(), "开始");
}

TEST_F(LanguageObserver, DisposedAndReleasedObjectsAreForgotten) {
    auto kept = Text("Play");
    auto view = Show(Com("View", {kept, Text("PLAY_BTN")}));
    // Two ways to lose a field: disposed while its view lives on, and freed with its whole view
    // once the last pointer is reset. The language change must skip both and still reach `kept`.
    view->GetChildAt(1)->Dispose();
    auto gone = Show(Com("Gone", {Text("Play")}));
    gone->RemoveFromParent();
    gone.reset();
    LanguageMgr::SetCurLanguageKey("zh");
    EXPECT_EQ(kept->text(), "开始");
}

}  // namespace
}  // namespace language_test
