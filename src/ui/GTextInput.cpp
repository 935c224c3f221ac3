/*
 * Edits text at its end only: typed characters are appended, Backspace takes the last one, and the
 * caret is drawn after the text. Edits go through SetText, so layout and gears follow, and then
 * fire onChanged; a direct SetText from code does not fire it.
 */
#include "ui/GTextInput.h"

#include "engine/Renderer.h"

namespace ui {
namespace {
constexpr Color kPromptColor{0.6f, 0.6f, 0.6f, 1};
}

GTextInput::GTextInput() {
    SetSingleLine(true);
    // Keeps the box at its set size while the text changes.
    SetAutoSize(AutoSizeType::None);
}

void GTextInput::SetPromptText(const std::string& prompt) {
    prompt_ = prompt;
    Relayout();
}

// The prompt exists only as a run, so text() stays empty while it shows.
std::vector<TextRun> GTextInput::BuildRuns() const {
    if (!text().empty()) return GTextField::BuildRuns();
    engine::TextStyle style = textFormat().ToStyle();
    style.color = kPromptColor;
    return {TextRun{prompt_, style}};
}

void GTextInput::InsertText(const std::string& utf8) {
    std::string next = text();
    for (size_t i = 0; i < utf8.size();) {
        // Takes one whole UTF-8 character, with its continuation bytes, so the limit never cuts
        // inside one. With a limit of 5, inserting "defg" after "abc" gives "abcde".
        size_t n = 1;
        while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
        if (maxLength_ > 0 && Utf8Length(next) >= static_cast<size_t>(maxLength_)) break;
        next += utf8.substr(i, n);
        i += n;
    }
    // When the field is full or the input empty, no change is reported.
    if (next == text()) return;
    SetText(next);
    onChanged.Call(this);
}

void GTextInput::HandleKey(const std::string& key) {
    if (key == "Backspace") {
        std::string t = text();
        if (t.empty()) return;
        t.resize(t.size() - Utf8LastCharBytes(t));
        SetText(t);
        onChanged.Call(this);
    } else if (key == "Return" || key == "Keypad Enter") {
        onSubmit.Call(this);
    }
}

void GTextInput::FocusIn() {
    if (focused_) return;
    focused_ = true;
    onFocusIn.Call(this);
}

void GTextInput::FocusOut() {
    if (!focused_) return;
    focused_ = false;
    onFocusOut.Call(this);
}

void GTextInput::DrawContent(engine::Renderer& renderer, const Matrix2D& world, float alpha, bool grayed) {
    GTextField::DrawContent(renderer, world, alpha, grayed);
    if (!focused_ || layout().lines.empty()) return;
    const TextLine& line = layout().lines.back();
    Vector2 origin = LineOrigin(line);
    // In an empty field the line holds the prompt, so the caret goes to its start, or to the
    // middle of the field when centred.
    float x = text().empty() ? origin.x : origin.x + line.width;
    if (text().empty() && textFormat().align == AlignType::Center) x = width() / 2;
    renderer.DrawShape({x, origin.y, 2, line.height}, {engine::ShapeKind::Rect, textFormat().color, 0, {}, 0});
}

}  // namespace ui
