// Where lines may break, in each of the game's scripts: the Unicode rules with our tailoring.
#include <gtest/gtest.h>

#include <string>

#include "ui/LineBreak.h"

namespace {

using ui::LineBreak;
using ui::LineBreaks;

// The text with "|" after every allowed break and "¶" after every mandatory one.
std::string Marked(const std::string& text, const std::string& language) {
    const std::vector<LineBreak> breaks = LineBreaks(text, language);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (breaks[i] == LineBreak::Allow) out += '|';
        if (breaks[i] == LineBreak::Must) out += "¶";
    }
    return out;
}

struct Case {
    const char* language;
    const char* text;
    const char* marked;
};

TEST(LineBreak, EachScriptBreaksWhereItsTypesettingAllows) {
    const Case cases[] = {
        // Latin: after spaces and hyphens, never inside a number or before closing punctuation.
        {"en", "You can add at most two more games", "You |can |add |at |most |two |more |games"},
        {"en", "(Tap) here, 1,000.5 gold!", "(Tap) |here, |1,000.5 |gold!"},
        {"de", "Datenschutz-Erklärung lesen", "Datenschutz-|Erklärung |lesen"},
        {"fr", "Vous aimez Mergeup ?", "Vous |aimez |Mergeup ?"},
        {"en", "one\ntwo", "one\n¶two"},
        // Japanese: an opening bracket never ends a line, small kana and "ー" never start one.
        {"ja", "コーヒー「飲む」です", "コー|ヒー|「飲|む」|で|す"},
        {"ja", "ちょっと待って", "ちょっ|と|待っ|て"},
        {"ja", "読み込み中...", "読|み|込|み|中..."},
        // Korean: between words at their spaces, never inside a word.
        {"ko", "게임은 최대 2개까지 더 추가할 수 있어요", "게임은 |최대 |2개까지 |더 |추가할 |수 |있어요"},
        {"ko", "Mergeup 재미있나요?", "Mergeup |재미있나요?"},
        // Chinese: between characters, closing punctuation stays with the one before it.
        {"zh", "我已阅读并同意。好", "我|已|阅|读|并|同|意。|好"},
        {"zh", "点击（确定）按钮", "点|击|（确|定）|按|钮"},
    };
    for (const Case& c : cases) EXPECT_EQ(Marked(c.text, c.language), c.marked) << c.language << ": " << c.text;
}

TEST(LineBreak, AnEmptyOrOneCharacterTextHasNoBreak) {
    EXPECT_TRUE(LineBreaks("", "en").empty());
    EXPECT_EQ(LineBreaks("语", "zh"), (std::vector<LineBreak>{LineBreak::None, LineBreak::None, LineBreak::None}));
}

}  // namespace
