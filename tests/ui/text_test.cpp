// Text fields: wrapping of Latin and CJK text, sizing, template variables, rich text links and
// text input events.
#include "UiTest.h"

#include "ui/RichText.h"
#include "ui/TextMeasure.h"

namespace ui_test {
namespace {

using namespace ui;

// Checks how text fields wrap, size and parse their text, and how links and inputs report what the
// user does. The layout tests build a field with Field and derive its width from MeasureText at
// the same size 30, so expected line breaks follow measured glyph widths rather than fixed pixel
// counts. Lines then turns the finished layout into plain strings to compare. The link and input
// tests add their object to root, drive it with simulated taps and keys, and collect the events in
// a vector, so that both their order and their number are checked.
class TextTest : public UiTest {
protected:
    // The width is that of the whole box, gutters included, so a caller that wants room for a
    // given text adds 2 * kGutter. The format's size must stay equal to the 30 passed to
    // MeasureText in the tests, or the computed widths no longer match.
    GTextFieldPtr Field(const std::string& text, float width, AutoSizeType autoSize = AutoSizeType::Height) {
        auto f = std::make_shared<GTextField>();
        TextFormat format;
        format.size = 30;
        f->SetTextFormat(format);
        f->SetAutoSize(autoSize);
        f->SetSize(width, 40);
        f->SetText(text);
        return f;
    }
    // Joins the runs of each line, so a line split into several runs still compares as one string.
    static std::vector<std::string> Lines(const GTextField& f) {
        std::vector<std::string> out;
        for (const TextLine& line : f.layout().lines) {
            std::string s;
            for (const LaidRun& r : line.runs) s += r.text;
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(TextTest, LatinWrapsAtSpacesAndCjkAnywhere) {
    float word = MeasureText("merge ", {"", 30}).width;
    // Two words with their trailing spaces fit, a third does not. The space at the break is
    // missing from the expected first line.
    auto latin = Field("merge merge merge", word * 2 + 2 * GTextField::kGutter + 1);
    EXPECT_EQ(Lines(*latin), (std::vector<std::string>{"merge merge", "merge"}));
    float han = MeasureText("合", {"", 30}).width;
    auto cjk = Field("合并相同的方块", han * 3 + 2 * GTextField::kGutter + 1);
    EXPECT_EQ(Lines(*cjk), (std::vector<std::string>{"合并相", "同的方", "块"}));
    // Closing punctuation stays with the character before it.
    auto closing = Field("合并相。", han * 3 + 2 * GTextField::kGutter + 1);
    // Three characters would fit, but "。" may not start a line, so "相" moves down with it.
    EXPECT_EQ(Lines(*closing), (std::vector<std::string>{"合并", "相。"}));
    auto newline = Field("one\ntwo", 1000);
    EXPECT_EQ(Lines(*newline), (std::vector<std::string>{"one", "two"}));
    // A word longer than the line breaks inside it.
    auto longWord = Field("abcdefghijklmnop", MeasureText("abcde", {"", 30}).width + 2 * GTextField::kGutter);
    EXPECT_GT(Lines(*longWord).size(), 2u);
}

// Japanese keeps an opening bracket with what follows and "ー" with what precedes; Korean wraps
// between words.
TEST_F(TextTest, JapaneseAndKoreanWrapAsTheirTypesettingWants) {
    struct Case {
        const char* text;
        const char* fits;  // what the line has room for
        std::vector<std::string> lines;
    };
    // Each line has room for more than it gets, because the break must move back to an allowed
    // place. In "スーパー" three characters fit, but the last "ー" may not start a line, so the break
    // falls after "スー".
    const Case cases[] = {
        {"ここで「ゲーム」", "ここで「ゲ", {"ここで", "「ゲーム」"}},
        {"スーパー", "スーパ", {"スー", "パー"}},
        {"게임은 최대 2개까지", "게임은 최", {"게임은", "최대", "2개까지"}},
    };
    for (const Case& c : cases) {
        auto f = Field(c.text, MeasureText(c.fits, {"", 30}).width + 2 * GTextField::kGutter + 1);
        EXPECT_EQ(Lines(*f), c.lines) << c.text;
    }
}

TEST_F(TextTest, AutoSizeFitsTheBoxToTheText) {
    // The starting width of 10 is far too small on purpose: the box must grow to the text plus
    // both gutters.
    auto both = Field("Hello", 10, AutoSizeType::Both);
    EXPECT_NEAR(both->width(), MeasureText("Hello", {"", 30}).width + 2 * GTextField::kGutter, 1);
    auto height = Field("a b c d e f g h i j k l m n o p", 100, AutoSizeType::Height);
    EXPECT_EQ(height->width(), 100);
    EXPECT_GT(height->height(), 3 * MeasureText("a", {"", 30}).lineHeight);
    auto none = Field("a b c d e f g h i j k l m n o p", 100, AutoSizeType::None);
    EXPECT_EQ(none->size(), (Vector2{100, 40}));
    // Here the text gives way instead of the box, which stays 200 x 40.
    auto shrink = Field("A rather long single line title", 200, AutoSizeType::Shrink);
    shrink->SetSingleLine(true);
    EXPECT_LE(shrink->textWidth(), 200 - 2 * GTextField::kGutter + 0.5f);
    EXPECT_EQ(shrink->size(), (Vector2{200, 40}));
}

// The outline is drawn past the glyphs' advance, so a shrinking text leaves it room at the sides.
TEST_F(TextTest, AShrinkingTextLeavesRoomForItsOutline) {
    for (float outline : {0.f, 3.f, 6.f}) {
        auto f = Field("2048", 134, AutoSizeType::Shrink);
        f->SetSize(134, 100);
        TextFormat format = f->textFormat();
        format.size = 64;
        format.bold = true;
        format.outline = outline;
        f->SetTextFormat(format);
        f->SetSingleLine(true);
        EXPECT_TRUE(f->Fits()) << outline;
        // textWidth does not count the outline, so it is added once for each side. With an outline
        // of 6 the glyphs get 12 less than the room between the gutters.
        EXPECT_LE(f->textWidth() + 2 * outline, 134 - 2 * GTextField::kGutter + 0.01f) << outline;
        EXPECT_GT(f->textWidth() + 2 * outline, 0.9f * (134 - 2 * GTextField::kGutter)) << "shrinks no further than it must";
    }
}

TEST_F(TextTest, TemplateVariablesShowAfterFlush) {
    auto f = Field("x{count} of {max=10}", 500, AutoSizeType::Both);
    f->SetTemplateVars(true);
    // A variable without a value stays as written, while {max=10} shows its default.
    EXPECT_EQ(f->parsedText(), "x{count} of 10");
    f->SetVar("count", "3").SetVar("max", "9");
    // SetVar alone leaves the shown text as it was; the new values appear only after FlushVars.
    EXPECT_EQ(f->parsedText(), "x{count} of 10");
    f->FlushVars();
    EXPECT_EQ(f->parsedText(), "x3 of 9");
    // Substitution leaves the template itself intact.
    EXPECT_EQ(f->text(), "x{count} of {max=10}");
}

TEST_F(TextTest, RichTextMarkupMakesStyledRunsAndLinks) {
    engine::TextStyle base;
    RichText rich = ParseRichText("a [b]bold [color=#FF0000]red[/color][/b] [url=PP]Privacy[/url] [x] [size=40]big[/size]", base);
    ASSERT_EQ(rich.links, std::vector<std::string>{"PP"});
    std::vector<std::string> texts;
    for (const auto& r : rich.runs) texts.push_back(r.text);
    // "[x]" is not a known tag, so it stays as literal text in one run with the spaces around it.
    EXPECT_EQ(texts, (std::vector<std::string>{"a ", "bold ", "red", " ", "Privacy", " [x] ", "big"}));
    EXPECT_TRUE(rich.runs[1].style.bold);
    EXPECT_TRUE(rich.runs[2].style.bold);
    EXPECT_EQ(rich.runs[2].style.color, (Color{1, 0, 0, 1}));
    // A run's link is an index into rich.links, so 0 stands for "PP".
    EXPECT_EQ(rich.runs[4].link, 0);
    EXPECT_TRUE(rich.runs[4].underline);
    EXPECT_FLOAT_EQ(rich.runs[6].style.size, 40);
    // Without a value, the url tag takes its content as the link's tag.
    EXPECT_EQ(ParseRichText("[url]TAG[/url]", base).links, std::vector<std::string>{"TAG"});
}

TEST_F(TextTest, ClickingALinkFiresClickLinkWithItsTag) {
    auto rich = std::make_shared<GRichTextField>();
    rich->SetText("Read [url=PP]Privacy[/url] now");
    rich->SetXY(100, 100);
    root->AddChild(rich);
    std::vector<std::string> tags;
    rich->onClickLink.Add([&](EventContext& c) { tags.push_back(c.dataString()); });
    float before = MeasureText("Read ", rich->textFormat().ToStyle()).width;
    // Measures "Read " in the field's own style to find where the link starts, then goes 10
    // further to land inside "Privacy".
    float x = 100 + GTextField::kGutter + before + 10;
    Tap(x, 110);
    Tap(100 + GTextField::kGutter + 5, 110);  // "Read" is no link
    EXPECT_EQ(tags, std::vector<std::string>{"PP"});
}

TEST_F(TextTest, TextInputFocusesOnTouchAndReportsTypingAndSubmit) {
    auto input = std::make_shared<GTextInput>();
    input->SetSize(400, 60);
    input->SetPromptText("Code");
    input->SetMaxLength(4);
    root->AddChild(input);
    std::vector<std::string> events;
    input->onFocusIn.Add([&] { events.push_back("in"); });
    input->onFocusOut.Add([&] { events.push_back("out"); });
    input->onChanged.Add([&] { events.push_back("changed:" + input->text()); });
    input->onSubmit.Add([&] { events.push_back("submit:" + input->text()); });

    Type("ignored");  // not focused yet
    // The input was never moved from the origin, so this point lies inside its 400 x 60 box.
    Tap(10, 10);
    EXPECT_TRUE(input->focused());
    EXPECT_EQ(root->focus(), input.get());
    Type("ab");
    Type("中cd");  // the limit counts characters, not bytes
    Key("Backspace");
    Key("Return");
    Tap(900, 900);
    EXPECT_FALSE(input->focused());
    // Typing "中cd" after "ab" gives one change event, cut to the four characters "ab中c". Return
    // submits but keeps the focus; "out" comes only from the tap outside.
    EXPECT_EQ(events, (std::vector<std::string>{"in", "changed:ab", "changed:ab中c", "changed:ab中", "submit:ab中", "out"}));
}

TEST_F(TextTest, TheInputShowsItsPromptOnlyWhileEmpty) {
    auto input = std::make_shared<GTextInput>();
    input->SetSize(400, 60);
    input->SetPromptText("Code");
    // Reads the laid out runs rather than input->text(), since the prompt is something shown, not
    // the input's value.
    auto text = [&] {
        std::string s;
        for (const auto& line : input->layout().lines)
            for (const auto& r : line.runs) s += r.text;
        return s;
    };
    EXPECT_EQ(text(), "Code");
    input->SetText("42");
    EXPECT_EQ(text(), "42");
}

}  // namespace
}  // namespace ui_test
