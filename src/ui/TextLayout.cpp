/*
 * Lays styled runs of text out in lines, with a position and size for each. Split joins the runs,
 * asks LineBreaks for the opportunities and cuts the text into pieces. Builder collects pieces in
 * line_ until the next would not fit, then Break measures that line and moves it to layout_.
 * Finish closes the last line and hands layout_ over, so a Builder serves for one layout.
 */
#include "ui/TextLayout.h"

#include <algorithm>

#include "ui/LineBreak.h"
#include "ui/TextMeasure.h"
#include "ui/UIConfig.h"
#include "ui/Utf8.h"

namespace ui {
namespace {

// One unbreakable piece: the text up to the next break opportunity (a word with its trailing
// spaces, one CJK character with the punctuation bound to it), in pieces of the runs it spans; or
// a line break.
struct Segment {
    int run;
    std::string text;
};
// Either newline is set and segments is empty, or there is at least one segment; Add and LastRun
// rely on this when they call front() and back().
struct Piece {
    std::vector<Segment> segments;
    bool newline = false;
    int run = 0;  // a line break's run
};

void Append(Piece& piece, int run, char byte) {
    if (piece.segments.empty() || piece.segments.back().run != run) piece.segments.push_back({run, {}});
    piece.segments.back().text += byte;
}

// Opportunities are found over all runs at once: a break between runs is the text's, not the runs'.
std::vector<Piece> Split(const std::vector<TextRun>& runs, bool singleLine) {
    std::string all;
    std::vector<int> runOf;
    for (size_t r = 0; r < runs.size(); ++r) {
        all += runs[r].text;
        // Only the bytes just added get the value r: runs "ab" and "c" give 0, 0, 1.
        runOf.resize(all.size(), static_cast<int>(r));
    }
    const std::vector<LineBreak> breaks = LineBreaks(all, UIConfig::language);
    std::vector<Piece> pieces;
    Piece piece;
    auto flush = [&] {
        if (!piece.segments.empty()) pieces.push_back(std::move(piece));
        piece = {};
    };
    for (size_t i = 0; i < all.size(); ++i) {
        // In a single line the newline vanishes with nothing in its place: "a\nb" is laid out as
        // "ab".
        if (all[i] == '\n') {
            flush();
            if (!singleLine) pieces.push_back({{}, true, runOf[i]});
        } else if (all[i] != '\r') {
            Append(piece, runOf[i], all[i]);
        }
        // Must counts the same as Allow here, since only '\n' makes a line break piece. After a
        // '\n' the piece is already empty and flush adds nothing.
        if (breaks[i] != LineBreak::None) flush();
    }
    flush();
    return pieces;
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// The run whose style an empty last line takes.
int LastRun(const std::vector<Piece>& pieces) {
    if (pieces.empty()) return 0;
    return pieces.back().newline ? pieces.back().run : pieces.back().segments.back().run;
}

// Holds the runs by reference, so they must outlive it. lineWidth_ adds up the widths of separate
// pieces and serves only to decide on wrapping; Break measures the final widths.
class Builder {
public:
    Builder(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing)
        : runs_(runs), maxWidth_(maxWidth), lineSpacing_(lineSpacing) {}

    void Add(const Piece& piece) {
        if (piece.newline) return Break(piece.run);
        const int run = piece.segments.front().run;
        const float trimmed = TrimmedWidth(piece);
        // With a maximum of 100 and 80 used, a word of 18 plus a space of 5 still fits, as 98
        // counts. lineWidth_ then becomes 103, and the next piece starts a new line.
        if (maxWidth_ > 0 && lineWidth_ > 0 && lineWidth_ + trimmed > maxWidth_) Break(run);
        // Has to follow the test above, which may just have emptied the line. Only a piece too
        // wide for a whole line is split inside.
        if (maxWidth_ > 0 && lineWidth_ == 0 && trimmed > maxWidth_) return AddByChars(piece);
        for (const Segment& s : piece.segments) Append(s.run, s.text, Width(s.run, s.text));
    }

    TextLayout Finish(int lastRun) {
        Break(lastRun);
        // Break adds the spacing after every line, so the last one is taken off: two lines of 20
        // with spacing 4 give 44, not 48.
        if (!layout_.lines.empty()) layout_.height -= lineSpacing_;
        return std::move(layout_);
    }

private:
    float Width(int run, const std::string& text) const { return MeasureText(text, runs_[run].style).width; }

    // Spaces that end a line take no room on it.
    float TrimmedWidth(const Piece& piece) const {
        float width = 0;
        for (size_t i = 0; i < piece.segments.size(); ++i) {
            std::string t = piece.segments[i].text;
            if (i + 1 == piece.segments.size())
                while (!t.empty() && IsSpace(t.back())) t.pop_back();
            width += Width(piece.segments[i].run, t);
        }
        return width;
    }

    void AddByChars(const Piece& piece) {
        for (const Segment& s : piece.segments) {
            for (size_t i = 0, n = 0; i < s.text.size(); i += n) {
                // The limit keeps a character cut short at the segment's end within the text.
                n = std::min(Utf8CharBytes(static_cast<unsigned char>(s.text[i])), s.text.size() - i);
                std::string ch = s.text.substr(i, n);
                float w = Width(s.run, ch);
                // An empty line takes its first character even if that is wider than the maximum,
                // so no blank lines arise.
                if (lineWidth_ > 0 && lineWidth_ + w > maxWidth_) Break(s.run);
                Append(s.run, ch, w);
            }
        }
    }

    void Append(int run, const std::string& text, float width) {
        // Neighbouring text of one run is merged so that Break can measure it whole; the zeros are
        // filled in there.
        if (!line_.runs.empty() && line_.runs.back().run == run) line_.runs.back().text += text;
        else line_.runs.push_back({text, run, 0, 0, 0});
        lineWidth_ += width;
    }

    // Ends the line: runs are measured whole (kerning across pieces), trailing spaces do not count.
    void Break(int run) {
        TextLine line = std::move(line_);
        line_ = {};
        lineWidth_ = 0;
        if (!line.runs.empty()) {
            std::string& last = line.runs.back().text;
            while (!last.empty() && IsSpace(last.back())) last.pop_back();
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
        // An empty line still needs a height, taken from the style of the run passed in.
        if (line.runs.empty()) {
            engine::TextMetrics m = MeasureText("", runs_.empty() ? engine::TextStyle{} : runs_[run].style);
            line.height = m.lineHeight;
            line.ascent = m.ascent;
        }
        line.width = x;
        // The height so far is this line's top: after a line of 20 with spacing 4, the next starts
        // at 24.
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
    if (runs.empty()) return {};
    // A width of 0 turns wrapping off in Builder.
    Builder builder(runs, singleLine ? 0 : maxWidth, lineSpacing);
    std::vector<Piece> pieces = Split(runs, singleLine);
    for (const Piece& p : pieces) builder.Add(p);
    return builder.Finish(LastRun(pieces));
}

// Counts characters by jumping from lead byte to lead byte; one cut off at the end still counts.
size_t Utf8Length(const std::string& text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); i += Utf8CharBytes(static_cast<unsigned char>(text[i]))) ++n;
    return n;
}

// Steps back over continuation bytes (10xxxxxx) to the lead byte: "2개" gives 3, empty text 0.
size_t Utf8LastCharBytes(const std::string& text) {
    size_t i = text.size();
    while (i > 0 && (static_cast<unsigned char>(text[i - 1]) & 0xC0) == 0x80) --i;
    return i > 0 ? text.size() - (i - 1) : text.size();
}

}  // namespace ui
