/*
 * Turns touches and controller changes into a button's selection, its "button" controller page and
 * its press scaling. HandleTouch drives Press and SetSelected, and both refresh the page through
 * ShowState. A related controller works both ways: selecting the button selects its page, and a
 * page change updates the selection. BindChildren must run once the children exist, or ShowState
 * has no controller to set.
 */
#include "ui/GButton.h"

#include "ui/Controller.h"
#include "ui/UIConfig.h"

namespace ui {

GButton::GButton() : downScale_(UIConfig::buttonDownScale) { SetOpaque(true); }

void GButton::BindChildren() {
    titleObject_ = GetChild("title");
    iconObject_ = GetChild("icon");
    buttonController_ = GetController("button");
    // Takes over the text the child was built with, so title() agrees with it.
    if (auto t = titleObject()) title_ = t->text();
    if (auto i = iconObject()) icon_ = i->icon();
    ShowState();
}

void GButton::SetTitle(const std::string& title) {
    title_ = title;
    if (auto t = titleObject()) t->SetText(title);
    UpdateGear(GearType::Text);
}

void GButton::SetIcon(const std::string& url) {
    icon_ = url;
    if (auto i = iconObject()) i->SetIcon(url);
    UpdateGear(GearType::Icon);
}

Color GButton::titleColor() const {
    auto t = titleObject();
    return t ? t->color() : Color::Black();
}

void GButton::SetTitleColor(Color color) {
    if (auto t = titleObject()) t->SetColor(color);
    UpdateGear(GearType::Color);
}

void GButton::SetSelected(bool selected) {
    if (mode_ == ButtonMode::Common || selected == selected_) return;
    selected_ = selected;
    ShowState();
    // Only selecting reaches the related controller; deselecting leaves its page alone.
    if (selected_ && related_ && related_->selectedPage() != relatedPage_) related_->SetSelectedPage(relatedPage_);
}

void GButton::SetRelatedController(Controller* controller, const std::string& page) {
    related_ = controller;
    relatedPage_ = page;
    if (related_) SetSelected(related_->selectedPage() == relatedPage_);
}

void GButton::HandleControllerChanged(Controller* controller) {
    GComponent::HandleControllerChanged(controller);
    if (controller == related_) {
        bool now = related_->selectedPage() == relatedPage_;
        if (now != selected_) {
            // Set directly, not through SetSelected, so the controller is not asked to change
            // again and the button's mode does not matter.
            selected_ = now;
            ShowState();
        }
    }
}

void GButton::SetGrayed(bool grayed) {
    GComponent::SetGrayed(grayed);
    ShowState();
}

void GButton::ShowState() {
    if (!buttonController_) return;
    // A selected button stays "down" after release. "disabled" overrides both states, but only if
    // that page exists.
    std::string page = pressed_ || selected_ ? "down" : "up";
    if (grayed() && buttonController_->HasPage("disabled")) page = "disabled";
    if (buttonController_->HasPage(page)) buttonController_->SetSelectedPage(page);
}

void GButton::Press(bool down) {
    pressed_ = down;
    ShowState();
    if (downScale_ == 1) return;
    // Killed without completing, so the new tween starts from the current scale: released at 0.95
    // on the way to 0.9, the button grows from 0.95 to 1.
    if (pressTween_) pressTween_->Kill(false);
    float target = down ? downScale_ : 1.f;
    pressTween_ = tween::To([this] { return feedbackScale(); }, [this](float s) { SetFeedbackScale(s); }, target,
                            UIConfig::buttonDownDuration);
    // The getter and setter hold a bare `this`, so the tween must not outlive the button; the
    // target lets Package::Kill find it.
    pressTween_->SetEase(tween::Ease::OutQuad).SetTarget(this);
    // Off stage the scale jumps straight to its target.
    if (!onStage()) pressTween_->Complete();
}

void GButton::HandleTouch(TouchPhase phase, EventContext& context) {
    GComponent::HandleTouch(phase, context);
    switch (phase) {
        case TouchPhase::Begin:
            Press(true);
            // Lets the button receive the end of the touch even when it has moved elsewhere.
            context.CaptureTouch();
            break;
        case TouchPhase::End:
            if (pressed_) Press(false);
            break;
        case TouchPhase::Click:
            // A check button toggles, while a radio button only turns on. A radio button already
            // selected falls to the other branch, which can still select its related page.
            if (mode_ == ButtonMode::Check || (mode_ == ButtonMode::Radio && !selected_)) {
                SetSelected(!selected_);
                onChanged.Call(this);
            } else if (related_ && related_->selectedPage() != relatedPage_) {
                related_->SetSelectedPage(relatedPage_);
            }
            break;
        case TouchPhase::Move: break;
    }
}

}  // namespace ui
