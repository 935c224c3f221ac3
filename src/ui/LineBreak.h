#pragma once
// Where a line of UTF-8 text may end, by the Unicode line breaking rules (libunibreak) with the
// tailoring our languages want: Korean breaks at the spaces between words, never inside one, and
// Japanese small kana and "ー" never start a line.
#include <string_view>
#include <vector>

namespace ui {

enum class LineBreak : char { Must, Allow, None };

// One entry per byte: the break after that byte; bytes inside a character are None. The last
// entry is None (the end of text is no break opportunity). `language` is a code such as "ja"
// ("" for none): Chinese, Japanese and Korean quotation marks then bind as their typesetting wants.
std::vector<LineBreak> LineBreaks(std::string_view utf8, std::string_view language);

}  // namespace ui
