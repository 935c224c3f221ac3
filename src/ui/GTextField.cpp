/*
 * Turns a field's text into styled runs, lays them out and draws the result line by line. The
 * setters that alter text or look store the value and call Relayout, which rebuilds runs and
 * layout together and may resize the box. Drawing only reads that stored result. Template
 * variables are the exception: they wait in one map until FlushVars copies them to the map
 * parsedText reads.
 */
#include "ui/GTextField.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"

namespace ui {

// During base construction the virtual BuildRuns resolves to this class's version, so an override
// takes no part in this first layout.
GTextField::GTextField() { Relayout(); }

void GTextField::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    Relayout();
    UpdateGear(GearType::Text);
}

void GTextField::SetTextFormat(const TextFormat& format) {
    format_ = format;
    Relayout();
    UpdateGear(GearType::Color);
}

void GTextField::SetColor(Color color) {
    format_.color = color;
    // The runs hold their own copy of the style, so a new colour shows only once they are rebuilt.
    Relayout();
    UpdateGear(GearType::Color);
}

void GTextField::SetAutoSize(AutoSizeType autoSize) {
    autoSize_ = autoSize;
    Relayout();
}

void GTextField::SetSingleLine(bool singleLine) {
    singleLine_ = singleLine;
    Relayout();
}

void GTextField::SetTemplateVars(bool on) {
    templateVars_ = on;
    Relayout();
}

GTextField& GTextField::SetVar(const std::string& name, const std::string& value) {
    templateVars_ = true;
    vars_[name] = value;
    return *this;
}

void GTextField::FlushVars() {
    shownVars_ = vars_;
    Relayout();
}

std::string GTextField::parsedText() const {
    if (!templateVars_) return text_;
    std::string out;
    for (size_t i = 0; i < text_.size();) {
        size_t close = text_[i] == '{' ? text_.find('}', i) : std::string::npos;
        // A brace that is never closed is copied as plain text.
        if (close == std::string::npos) {
            out += text_[i++];
            continue;
        }
        std::string inner = text_.substr(i + 1, close - i - 1);
        size_t eq = inner.find('=');
        std::string name = inner.substr(0, eq);
        auto it = shownVars_.find(name);
        // A flushed value wins, then the default after "=", else the placeholder stays as written.
        // With count unset, "{count=0}" gives "0" and "{count}" stays "{count}". Inserted values
        // are not scanned again.
        if (it != shownVars_.end()) out += it->second;
        else if (eq != std::string::npos) out += inner.substr(eq + 1);
        else out += text_.substr(i, close - i + 1);
        i = close + 1;
    }
    return out;
}

std::vector<TextRun> GTextField::BuildRuns() const { return {TextRun{parsedText(), format_.ToStyle()}}; }

void GTextField::Relayout() {
    // SetSize below can come back here through OnSizeChanged; the flag stops that recursion.
    if (relayingOut_) return;
    relayingOut_ = true;
    runs_ = BuildRuns();
    bool wraps = !singleLine_ && autoSize_ != AutoSizeType::Both;
    const float side = SideInset();
    layout_ = LayOutText(runs_, wraps ? width() - 2 * side : 0, format_.lineSpacing, singleLine_);
    const float fitHeight = std::ceil(layout_.height + 2 * kGutter);
    if (autoSize_ == AutoSizeType::Both) SetSize(std::ceil(layout_.width + 2 * side), fitHeight);
    else if (autoSize_ == AutoSizeType::Height) SetSize(width(), fitHeight);
    else if (autoSize_ == AutoSizeType::Shrink) ShrinkToFit();
    relayingOut_ = false;
}

// An outline is drawn around the glyphs, past the measured advance: it needs room at the sides. Above
// and below, the line's own leading has room for it.
float GTextField::SideInset() const { return kGutter + format_.outline; }

bool GTextField::Fits() const {
    return layout_.width <= width() - 2 * SideInset() + 0.01f && layout_.height <= height() - 2 * kGutter + 0.01f;
}

void GTextField::ShrinkToFit() {
    std::vector<TextRun> full = runs_;
    const float wrapWidth = singleLine_ ? 0 : width() - 2 * SideInset();
    // Each try scales the original sizes, so 24 becomes 22.8, then 21.66. The loop gives up near a
    // tenth, so the text may still overflow.
    for (float scale = 0.95f; !Fits() && scale > 0.1f; scale *= 0.95f) {
        for (size_t i = 0; i < runs_.size(); ++i) runs_[i].style.size = full[i].style.size * scale;
        layout_ = LayOutText(runs_, wrapWidth, format_.lineSpacing * scale, singleLine_);
    }
}

void GTextField::OnSizeChanged(float, float) {
    // With Both, the box follows the text and nothing wraps, so a new width cannot change the
    // layout.
    if (autoSize_ != AutoSizeType::Both) Relayout();
}

Vector2 GTextField::LineOrigin(const TextLine& line) const {
    float x = SideInset();
    if (format_.align == AlignType::Center) x = (width() - line.width) / 2;
    else if (format_.align == AlignType::Right) x = width() - SideInset() - line.width;
    float y = kGutter;
    if (format_.verticalAlign == VertAlignType::Middle) y = (height() - layout_.height) / 2;
    else if (format_.verticalAlign == VertAlignType::Bottom) y = height() - kGutter - layout_.height;
    // Rounding keeps lines on whole units: a 41 wide line centred in 100 starts at 30, not 29.5.
    return {std::round(x), std::round(y + line.y)};
}

void GTextField::DrawContent(engine::Renderer& renderer, const Matrix2D&, float, bool) {
    for (const TextLine& line : layout_.lines) {
        Vector2 origin = LineOrigin(line);
        for (const LaidRun& r : line.runs) {
            const TextRun& run = runs_[static_cast<size_t>(r.run)];
            // Runs of different sizes share a baseline: with ascents of 20 for the line and 14 for
            // the run, the run starts 6 lower.
            float top = origin.y + line.ascent - r.ascent;
            if (!r.text.empty()) renderer.DrawText(r.text, {origin.x + r.x, top}, run.style);
            if (run.underline) {
                float thickness = std::max(1.f, run.style.size / 14);
                renderer.DrawShape({origin.x + r.x, top + r.ascent + thickness, r.width, thickness},
                                   {engine::ShapeKind::Rect, run.style.color, 0, {}, 0});
            }
        }
    }
}

}  // namespace ui
