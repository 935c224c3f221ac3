/*
 * Turns styled runs into positioned lines in two passes. Split cuts the text into unbreakable
 * pieces, then Builder adds them in order, starting a new line when the next piece does not fit.
 * While a line fills, its width is a running sum of piece widths; when it ends, its runs are
 * measured again whole to get the final positions. Finish must come last, because it closes the
 * line still open. Two UTF-8 helpers share the byte rules used for splitting.
 */
#include "ui/TextLayout.h"

#include <algorithm>

#include "ui/TextMeasure.h"

namespace ui {
namespace {

// Reads the sequence length from the high bits of the lead byte: 0xE4 >> 4 is 0xE, so 3 bytes. The
// result is at least 1, so loops that step by it always advance.
size_t CharBytes(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte stands alone
}

// Joins the payload bits of each byte: E4 B8 AD gives 0x4000 | 0xE00 | 0x2D = U+4E2D. Continuation
// bytes are not checked, and the caller must keep `at + n` within the string.
char32_t Decode(const std::string& s, size_t at, size_t n) {
    auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[at + i])); };
    switch (n) {
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default: return b(0);
    }
}

// Characters a line may break before or after, as in Chinese, Japanese and Korean text.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}

// Punctuation that must not begin a line: it stays with the character before it.
bool Closes(char32_t c) {
    static constexpr char32_t kClosers[] = {U'。', U'，', U'、', U'．', U'！', U'？', U'：', U'；', U'）', U'」',
                                            U'』', U'】', U'》', U'〉', U'”', U'’', U'…', '.', ',', '!', '?',
                                            ':', ';', ')', ']', '%'};
    for (char32_t k : kClosers)
        if (c == k) return true;
    return false;
}

// One unbreakable piece: a word with its trailing spaces, one CJK character, or a line break.
struct Piece {
    // Index of the input run whose style measures this piece.
    int run;
    std::string text;
    bool newline = false;
};

// Pieces come out in text order, and joined they give back the text without its line breaks and
// "\r". "ab  cd" becomes "ab  " and "cd".
std::vector<Piece> Split(const std::vector<TextRun>& runs, bool singleLine) {
    std::vector<Piece> pieces;
    bool open = false;  // the last piece can still grow
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        // A piece has one run and so one style, hence it never grows across a run boundary.
        open = false;
        for (size_t i = 0; i < s.size();) {
            // A sequence cut off at the end of the string is shortened to the bytes that are
            // there.
            size_t n = std::min(CharBytes(static_cast<unsigned char>(s[i])), s.size() - i);
            char32_t c = Decode(s, i, n);
            std::string ch = s.substr(i, n);
            i += n;
            // Dropped so that "\r\n" makes one break, not two.
            if (c == '\r') continue;
            if (c == '\n') {
                if (!singleLine) pieces.push_back({static_cast<int>(r), {}, true});
                open = false;
                continue;
            }
            // After a CJK character the last piece is closed, so closing punctuation is glued to
            // it here: "中。" stays one piece. It is not glued across a line break or to another
            // run.
            if (!open && Closes(c) && !pieces.empty() && pieces.back().run == static_cast<int>(r) &&
                !pieces.back().newline) {
                pieces.back().text += ch;
                continue;
            }
            if (BreaksAnywhere(c)) {
                pieces.push_back({static_cast<int>(r), ch});
                open = false;
                continue;
            }
            bool space = c == ' ' || c == '\t';
            // Spaces join the word before them; the first other character after a space starts a
            // new piece.
            bool afterSpace = open && (pieces.back().text.back() == ' ' || pieces.back().text.back() == '\t');
            if (open && (space || !afterSpace)) pieces.back().text += ch;
            else pieces.push_back({static_cast<int>(r), ch});
            open = true;
        }
    }
    return pieces;
}

// Fills `line_` and moves it into `layout_` at each break. It keeps a reference to the runs, which
// must outlive it, and Finish empties it, so one builder makes one layout.
class Builder {
public:
    Builder(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing)
        : runs_(runs), maxWidth_(maxWidth), lineSpacing_(lineSpacing) {}

    void Add(const Piece& piece) {
        if (piece.newline) return Break(piece.run);
        float w = Width(piece.run, piece.text);
        // Trailing spaces are left out of the test: with a limit of 100 and 60 used, a word of 38
        // plus a space of 6 still fits, as 98. An empty line is never broken here, which would
        // only add a blank one.
        if (maxWidth_ > 0 && lineWidth_ > 0 && lineWidth_ + TrimmedWidth(piece) > maxWidth_) Break(piece.run);
        // Tested after the break above, so an oversized piece starts on a fresh line before it is
        // cut up.
        if (maxWidth_ > 0 && lineWidth_ == 0 && w > maxWidth_) return AddByChars(piece);
        Append(piece.run, piece.text, w);
    }

    // Closes the last line even when it is empty, so text ending in "\n" gets a blank last line.
    // Break adds spacing after each line and the last one is taken off here: three lines of 20
    // with spacing 4 give 72 - 4 = 68.
    TextLayout Finish(int lastRun) {
        Break(lastRun);
        if (!layout_.lines.empty()) layout_.height -= lineSpacing_;
        return std::move(layout_);
    }

private:
    float Width(int run, const std::string& text) const { return MeasureText(text, runs_[run].style).width; }

    float TrimmedWidth(const Piece& p) const {
        std::string t = p.text;
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
        return Width(p.run, t);
    }

    void AddByChars(const Piece& piece) {
        for (size_t i = 0; i < piece.text.size();) {
            size_t n = std::min(CharBytes(static_cast<unsigned char>(piece.text[i])), piece.text.size() - i);
            std::string ch = piece.text.substr(i, n);
            i += n;
            float w = Width(piece.run, ch);
            // The first character of a line is accepted whatever its width, so a limit narrower
            // than one character still places one per line.
            if (lineWidth_ > 0 && lineWidth_ + w > maxWidth_) Break(piece.run);
            Append(piece.run, ch, w);
        }
    }

    void Append(int run, const std::string& text, float width) {
        // Neighbouring pieces of one run are merged, which lets Break measure them as one string.
        if (!line_.runs.empty() && line_.runs.back().run == run) line_.runs.back().text += text;
        else line_.runs.push_back({text, run, 0, 0, 0});
        lineWidth_ += width;
    }

    // Ends the line: runs are measured whole (kerning across pieces), trailing spaces do not count.
    void Break(int run) {
        TextLine line = std::move(line_);
        // Resets the moved-from line to a known empty state before the next piece arrives.
        line_ = {};
        lineWidth_ = 0;
        if (!line.runs.empty()) {
            std::string& last = line.runs.back().text;
            while (!last.empty() && (last.back() == ' ' || last.back() == '\t')) last.pop_back();
        }
        float x = 0;
        for (LaidRun& r : line.runs) {
            engine::TextMetrics m = MeasureText(r.text, runs_[r.run].style);
            r.x = x;
            r.width = m.width;
            r.ascent = m.ascent;
            x += m.width;
            line.height = std::max(line.height, m.lineHeight);
            line.ascent = std::max(line.ascent, m.ascent);
        }
        // A blank line still needs a height, so it takes the metrics of an empty string in the
        // style of the given run.
        if (line.runs.empty()) {
            engine::TextMetrics m = MeasureText("", runs_.empty() ? engine::TextStyle{} : runs_[run].style);
            line.height = m.lineHeight;
            line.ascent = m.ascent;
        }
        line.width = x;
        line.y = layout_.height;
        layout_.height += line.height + lineSpacing_;
        layout_.width = std::max(layout_.width, line.width);
        layout_.lines.push_back(std::move(line));
    }

    const std::vector<TextRun>& runs_;
    float maxWidth_, lineSpacing_;
    TextLayout layout_;
    TextLine line_;
    float lineWidth_ = 0;
};

}  // namespace

TextLayout LayOutText(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing, bool singleLine) {
    // No runs give no lines at all, whereas a run with empty text gives one blank line with a
    // height.
    if (runs.empty()) return {};
    Builder builder(runs, singleLine ? 0 : maxWidth, lineSpacing);
    std::vector<Piece> pieces = Split(runs, singleLine);
    for (const Piece& p : pieces) builder.Add(p);
    // The last piece's run sets the style of a blank last line; run 0 stands in when there are no
    // pieces.
    return builder.Finish(pieces.empty() ? 0 : pieces.back().run);
}

size_t Utf8Length(const std::string& text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); i += CharBytes(static_cast<unsigned char>(text[i]))) ++n;
    return n;
}

// Steps back over continuation bytes (10xxxxxx) to the lead byte: for "a中", 4 bytes, `i` stops at
// 2 and the result is 4 - 1 = 3. Empty text gives 0.
size_t Utf8LastCharBytes(const std::string& text) {
    size_t i = text.size();
    while (i > 0 && (static_cast<unsigned char>(text[i - 1]) & 0xC0) == 0x80) --i;
    return i > 0 ? text.size() - (i - 1) : text.size();
}

}  // namespace ui
