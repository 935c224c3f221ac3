#pragma once
// A label: a component showing a title (child "title") and an icon (child "icon").
#include "ui/GComponent.h"

namespace ui {

class GLabel : public GComponent {
public:
    std::string title() const { return text(); }
    void SetTitle(const std::string& title) { SetText(title); }
    std::string text() const override;
    void SetText(const std::string& text) override;
    std::string icon() const override;
    void SetIcon(const std::string& url) override;
    Color titleColor() const { return color(); }
    void SetTitleColor(Color color) { SetColor(color); }
    Color color() const override;
    void SetColor(Color color) override;

    GObjectPtr titleObject() const { return GetChild("title"); }
    GObjectPtr iconObject() const { return GetChild("icon"); }
};

}  // namespace ui
