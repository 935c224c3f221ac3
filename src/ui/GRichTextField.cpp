/*
 * Lays out parsed markup through the base field and maps a clicked point back to a link's tag.
 * BuildRuns refills links_ at each relayout, and runs name their link by index into it, so the
 * runs and links_ must come from the same parse.
 */
#include "ui/GRichTextField.h"

#include "ui/RichText.h"

namespace ui {

// During the base constructor the virtual BuildRuns is still the base one, so the layout is made
// again here with the override.
GRichTextField::GRichTextField() { Relayout(); }

std::vector<TextRun> GRichTextField::BuildRuns() const {
    RichText rich = ParseRichText(parsedText(), textFormat().ToStyle());
    links_ = std::move(rich.links);
    return std::move(rich.runs);
}

std::string GRichTextField::LinkAt(Vector2 p) const {
    for (const TextLine& line : layout().lines) {
        Vector2 origin = LineOrigin(line);
        if (p.y < origin.y || p.y >= origin.y + line.height) continue;
        for (const LaidRun& r : line.runs) {
            int link = runs()[static_cast<size_t>(r.run)].link;
            // A negative index marks a run outside any link.
            if (link >= 0 && p.x >= origin.x + r.x && p.x < origin.x + r.x + r.width)
                return links_[static_cast<size_t>(link)];
        }
    }
    return {};
}

void GRichTextField::HandleTouch(TouchPhase phase, EventContext& context) {
    if (phase != TouchPhase::Click) return;
    std::string tag = LinkAt(GlobalToLocal(context.position()));
    if (!tag.empty()) onClickLink.Call(this, tag);
}

}  // namespace ui
