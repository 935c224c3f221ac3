#pragma once
// Scrolling of a component's children inside its area: by dragging (which cancels the click of
// the touch) with a short glide after release, or by code.
#include "tween/Tween.h"
#include "ui/GComponent.h"

namespace ui {

class ScrollPane {
public:
    ScrollPane(GComponent* owner, ScrollDirection direction);
    ~ScrollPane();
    ScrollPane(const ScrollPane&) = delete;
    ScrollPane& operator=(const ScrollPane&) = delete;

    GComponent* owner() const { return owner_; }
    ScrollDirection direction() const { return direction_; }
    Vector2 pos() const { return pos_; }
    float posX() const { return pos_.x; }
    float posY() const { return pos_.y; }
    // Clamped to [0, content - view]; `animated` glides there.
    void SetPosX(float x, bool animated = false);
    void SetPosY(float y, bool animated = false);
    void SetPos(Vector2 pos, bool animated = false);
    Vector2 viewSize() const { return owner_->size(); }
    Vector2 contentSize() const;
    Vector2 maxPos() const;
    void ScrollTop(bool animated = false) { SetPosY(0, animated); }
    void ScrollBottom(bool animated = false) { SetPosY(maxPos().y, animated); }
    // Scrolls the least that brings the child (or the rectangle, in the children's space) into view.
    void ScrollToView(const GObject* child, bool animated = false);
    void ScrollToView(const Rect& rect, bool animated = false);
    bool isDragging() const { return dragging_; }

    void OnViewResized() { SetPos(pos_); }
    // Touches reaching the owner.
    void HandleTouch(TouchPhase phase, EventContext& context);

private:
    void TouchBegin(EventContext& context);
    void TouchMove(EventContext& context);
    void TouchEnd(EventContext& context);
    Vector2 Clamp(Vector2 pos) const;
    void Move(Vector2 pos);
    Vector2 Axes() const;
    void StopGlide();

    GComponent* owner_;
    ScrollDirection direction_;
    Vector2 pos_;
    int touchId_ = -1;
    Vector2 touchStart_, posStart_, lastTouch_, velocity_;
    double lastTime_ = 0;
    bool dragging_ = false;
    tween::TweenPtr glide_;
};

}  // namespace ui
