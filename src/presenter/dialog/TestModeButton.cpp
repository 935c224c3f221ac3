/*
 * Assembles a test button from a translucent background and a text label, hangs it on the top
 * layer and hands back both parts, so that the caller can place the button and change its text.
 */
#include "presenter/dialog/TestModeButton.h"

#include "presenter/dialog/STopUILayer.h"

namespace Master {

TestModeButton TestModeButton::Make(const std::string& name, const std::string& text, ui::AlignType align) {
    auto button = std::make_shared<ui::GComponent>();
    button->SetName(name);
    button->SetSize(Width, Height);
    button->SetSortingOrder(10000);
    button->SetOpaque(true);
    auto background = std::make_shared<ui::GGraph>();
    background->DrawRect(Width, Height, 0, ui::Color::Black(), ui::Color::Black());
    background->SetAlpha(0.3f);
    button->AddChild(background);
    auto label = std::make_shared<ui::GTextField>();
    // The label's own format is read, changed and set back, so fields not named here keep their
    // values.
    ui::TextFormat format = label->textFormat();
    format.size = 30;
    format.color = ui::Color{1, 0, 1, 1};
    format.align = align;
    label->SetTextFormat(format);
    label->SetText(text);
    button->AddChild(label);
    // Placed after the text is set, since the label's size is read here: a 90 × 30 label lands at
    // (60, 10), flush with the right edge.
    if (align == ui::AlignType::Right) label->SetXY(Width - label->width(), (Height - label->height()) / 2);
    else label->Center(true);
    // Needs a UI root; without one, instance() throws std::logic_error.
    STopUILayer::instance().AddChild(button);
    return {button, label};
}

}  // namespace Master
