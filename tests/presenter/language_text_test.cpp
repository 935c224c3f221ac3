/*
 * Checks looking up a text by key and putting it on a field, including alignment and font, and
 * ends with the test-mode button that switches languages. Lookup comes in two forms: GetTextByKey
 * tells whether the key was found, GetLanguageText returns just the text. SetText works directly
 * on a field that was never registered. The default font is global state that changes with the
 * language.
 */
#include "language_fixture.h"

namespace language_test {
namespace {

struct TextCase {
    const char* language;
    const char* key;
    bool found;
    const char* text;
};

class LanguageText : public LanguageTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(LanguageText, ComesFromTheRowOfTheKeyInTheCurrentLanguage) {
    const TextCase& c = GetParam();
    Boot();
    LanguageMgr::SetCurLanguageKey(c.language);
    // The marker shows that a failed GetTextByKey leaves its output alone, whereas GetLanguageText
    // returns an empty string for the same key.
    std::string result = "untouched";
    EXPECT_EQ(LanguageMgr::Instance().GetTextByKey(c.key, result), c.found);
    EXPECT_EQ(result, c.found ? c.text : "untouched");
    EXPECT_EQ(LanguageMgr::GetLanguageText(c.key), c.text);
    EXPECT_EQ(HasLine(engine::log::Level::Error, std::string("key=") + c.key), !c.found);
}

// "Blank" and "Missing" both give an empty text in "zh", but "Blank" has a row with an empty
// entry: it counts as found and logs no error.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageText,
                         ::testing::Values(TextCase{"zh", "Play", true, "开始"},
                                           TextCase{"zh", "PLAY_BTN", true, "开始"},
                                           TextCase{"pt", "Main.panel.title", true, "Título"},
                                           TextCase{"zh", "Blank", true, ""},
                                           TextCase{"zh", "Missing", false, ""},
                                           TextCase{"zh", "", false, ""}));

TEST_F(LanguageTest, ALanguageMissingFromARowIsAnError) {
    // The "Play" row exists but has no "zh". The result is empty with an error, not the English
    // text.
    Boot(R"([{"textKey": "languageName", "en": "English", "zh": "中文"}, {"textKey": "Play", "en": "Play"}])");
    LanguageMgr::SetCurLanguageKey("zh");
    EXPECT_EQ(LanguageMgr::GetLanguageText("Play"), "");
    EXPECT_TRUE(HasLine(engine::log::Level::Error, "，key=Play，_languageKey=zh"));
}

struct AlignCase {
    const char* language;
    ui::AlignType authored;
    ui::AlignType shown;
};

class LanguageAlign : public LanguageTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(LanguageAlign, SetTextRightAlignsLeftAlignedFieldsForArabicOnly) {
    const AlignCase& c = GetParam();
    Boot();
    LanguageMgr::SetCurLanguageKey(c.language);
    auto field = Text("");
    // This is a copy, so the alignment takes effect only through SetTextFormat.
    ui::TextFormat format = field->textFormat();
    format.align = c.authored;
    field->SetTextFormat(format);

    LanguageMgr::Instance().SetText(field.get(), "Play");
    EXPECT_EQ(field->textFormat().align, c.shown);
    // A string that is no key is shown as it is, so callers may pass ready-made text.
    LanguageMgr::Instance().SetText(field.get(), "No such key");
    EXPECT_EQ(field->text(), "No such key");
}

// Left becomes right in Arabic; centred text stays centred, and English keeps left.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageAlign,
                         ::testing::Values(AlignCase{"ar", ui::AlignType::Left, ui::AlignType::Right},
                                           AlignCase{"ar", ui::AlignType::Center, ui::AlignType::Center},
                                           AlignCase{"en", ui::AlignType::Left, ui::AlignType::Left}));

TEST_F(LanguageTest, SetTextShowsTheTextOfTheLanguage) {
    Boot();
    LanguageMgr::SetCurLanguageKey("ar");
    EXPECT_TRUE(LanguageMgr::Instance().IsRTLText());
    auto field = Text("");
    LanguageMgr::Instance().SetText(field.get(), "Play");
    EXPECT_EQ(field->text(), "العب");
}

TEST_F(LanguageTest, TheDefaultFontFollowsTheLanguageAndFieldsThatUseItFollowToo) {
    // Set before Boot, as this is the font the manager must return to when a language's "textFont"
    // entry is empty.
    ui::UIConfig::defaultFont = "Initial";
    Boot();
    // Neither field is registered as an observer; being under the root is enough for the font. The
    // one with its own "Special" font must keep it.
    auto follows = Text("Play");
    auto ownFont = Text("Play");
    ui::TextFormat format = ownFont->textFormat();
    format.font = "Special";
    ownFont->SetTextFormat(format);
    root().AddChild(follows);
    root().AddChild(ownFont);

    LanguageMgr::SetCurLanguageKey("ar");
    EXPECT_EQ(ui::UIConfig::defaultFont, "Noto Naskh Arabic");
    EXPECT_EQ(follows->textFormat().font, "Noto Naskh Arabic");
    EXPECT_EQ(ownFont->textFormat().font, "Special");

    LanguageMgr::SetCurLanguageKey("zh");  // an empty entry: the font the game started with
    EXPECT_EQ(ui::UIConfig::defaultFont, "Initial");
    EXPECT_EQ(follows->textFormat().font, "Initial");
}

TEST_F(LanguageTest, TheTestModeButtonStepsThroughTheLanguages) {
    // Test mode is switched on before the app boots and the language is first chosen; the
    // fixture's destructor switches it off.
    Master::Util::SetIsTestMode(true);
    Boot();
    LanguageMgr::curLanguageKey();
    ui::GObjectPtr button;
    // The button sits inside one of the root's layers, not directly under the root, so the layers
    // are searched and the first match is kept.
    for (const auto& layer : root().children())
        if (auto* com = layer->asCom(); com && !button) button = com->GetChild("LanguageTestBtn");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->sortingOrder(), 10000);
    EXPECT_FLOAT_EQ(button->x() + button->width(), root().width() - 2);
    EXPECT_FLOAT_EQ(button->y() + button->height(), root().height() - 2);
    auto label = button->asCom()->GetChildAt(1);
    EXPECT_EQ(label->text(), "语言=en");

    // Starting from "en", the clicks follow the table's order and the fourth wraps round: zh, pt,
    // ar, en.
    const std::vector<std::string> order{"zh", "pt", "ar", "en"};
    for (const std::string& expected : order) {
        button->onClick.Call(button.get());
        EXPECT_EQ(LanguageMgr::curLanguageKey(), expected);
        EXPECT_EQ(label->text(), "语言=" + expected);
    }
}

}  // namespace
}  // namespace language_test
