/*
 * Forwards text, icon and colour to the children "title" and "icon", looked up anew on each call,
 * so a replaced child is picked up. Without the child, getters return an empty string or black,
 * and setters only update the gear.
 */
#include "ui/GLabel.h"

namespace ui {

std::string GLabel::text() const {
    auto t = titleObject();
    return t ? t->text() : std::string();
}

void GLabel::SetText(const std::string& text) {
    if (auto t = titleObject()) t->SetText(text);
    UpdateGear(GearType::Text);
}

std::string GLabel::icon() const {
    auto i = iconObject();
    return i ? i->icon() : std::string();
}

void GLabel::SetIcon(const std::string& url) {
    if (auto i = iconObject()) i->SetIcon(url);
    UpdateGear(GearType::Icon);
}

Color GLabel::color() const {
    auto t = titleObject();
    return t ? t->color() : Color::Black();
}

void GLabel::SetColor(Color color) {
    if (auto t = titleObject()) t->SetColor(color);
    UpdateGear(GearType::Color);
}

}  // namespace ui
