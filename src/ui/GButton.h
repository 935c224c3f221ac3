#pragma once
// A button: a component with a title (child "title"), an icon (child "icon", a loader) and a
// controller "button" whose pages ("up", "down", and optionally "over", "selectedOver",
// "disabled") follow the press and selection. While pressed it shrinks slightly about its centre.
// Check buttons toggle on click; radio buttons select themselves; a button tied to a controller
// of its parent selects a page of it when clicked and is selected while that page is.
#include "ui/GComponent.h"

namespace ui {

enum class ButtonMode { Common, Check, Radio };

class GButton : public GComponent {
public:
    GButton();

    std::string title() const { return title_; }
    void SetTitle(const std::string& title);
    std::string text() const override { return title_; }
    void SetText(const std::string& text) override { SetTitle(text); }
    std::string icon() const override { return icon_; }
    void SetIcon(const std::string& url) override;
    Color titleColor() const;
    void SetTitleColor(Color color);
    Color color() const override { return titleColor(); }
    void SetColor(Color color) override { SetTitleColor(color); }

    ButtonMode mode() const { return mode_; }
    void SetMode(ButtonMode mode) { mode_ = mode; }
    bool selected() const { return selected_; }
    void SetSelected(bool selected);
    // 1 = no press feedback.
    float downScale() const { return downScale_; }
    void SetDownScale(float scale) { downScale_ = scale; }
    // Ties the button to a page of a controller of its parent.
    void SetRelatedController(Controller* controller, const std::string& page);
    bool isPressed() const { return pressed_; }

    GObjectPtr titleObject() const { return titleObject_.lock(); }
    GObjectPtr iconObject() const { return iconObject_.lock(); }
    // Finds the title, icon and "button" controller among the children (after building).
    void BindChildren();

    // Check and radio buttons: the selection changed by a click.
    EventListener onChanged;

    void HandleControllerChanged(Controller* controller) override;
    void SetGrayed(bool grayed) override;

protected:
    void HandleTouch(TouchPhase phase, EventContext& context) override;

private:
    void ShowState();
    void Press(bool down);

    std::string title_, icon_;
    ButtonMode mode_ = ButtonMode::Common;
    bool selected_ = false, pressed_ = false;
    float downScale_;
    std::weak_ptr<GObject> titleObject_, iconObject_;
    Controller* buttonController_ = nullptr;
    Controller* related_ = nullptr;
    std::string relatedPage_;
    tween::TweenPtr pressTween_;
};

}  // namespace ui
