#pragma once
// The markup of rich text fields:
//   [b]bold[/b]  [u]underlined[/u]  [color=#RRGGBB]coloured[/color]  [size=30]sized[/size]
//   [url=TAG]a link[/url]  ([url]TAG[/url] uses its text as the tag)
// Tags nest. Anything else in brackets is shown as written.
#include <string>
#include <vector>

#include "ui/TextLayout.h"

namespace ui {

struct RichText {
    std::vector<TextRun> runs;
    std::vector<std::string> links;  // tags, indexed by TextRun::link
};

RichText ParseRichText(const std::string& markup, const engine::TextStyle& base);

}  // namespace ui
