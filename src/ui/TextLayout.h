#pragma once
// Breaking styled UTF-8 text into lines where the Unicode line breaking rules allow (LineBreak.h,
// in the interface language of UIConfig), a word wider than the line anywhere; "\n" always breaks
// unless the text is single-line.
#include <string>
#include <vector>

#include "engine/Renderer.h"

namespace ui {

struct TextRun {
    std::string text;
    engine::TextStyle style;
    int link = -1;         // index of the link it belongs to, -1 for none
    bool underline = false;
};

struct LaidRun {
    std::string text;
    int run = 0;           // index in the input runs
    float x = 0, width = 0, ascent = 0;
};

struct TextLine {
    std::vector<LaidRun> runs;
    float y = 0, width = 0, height = 0, ascent = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0, height = 0;
};

// maxWidth <= 0: no wrapping.
TextLayout LayOutText(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing, bool singleLine);

// Code points of UTF-8 text, and the byte length of the last one (for Backspace).
size_t Utf8Length(const std::string& text);
size_t Utf8LastCharBytes(const std::string& text);

}  // namespace ui
