/*
 * Keeps a scroll position within the content and changes it by code, drag or glide. SetPos is the
 * common entry: it stops a running glide, clamps, then either starts a tween or moves at once, and
 * Move announces real changes through onScroll. A touch is followed from begin to end by its id,
 * and its last velocity sets the glide after release.
 */
#include "ui/ScrollPane.h"

#include <algorithm>

#include "engine/Time.h"
#include "ui/GRoot.h"
#include "ui/UIConfig.h"

namespace ui {

ScrollPane::ScrollPane(GComponent* owner, ScrollDirection direction) : owner_(owner), direction_(direction) {}

// The glide's callbacks capture this, so it must not outlive the pane.
ScrollPane::~ScrollPane() { StopGlide(); }

void ScrollPane::HandleTouch(TouchPhase phase, EventContext& context) {
    switch (phase) {
        case TouchPhase::Begin: return TouchBegin(context);
        case TouchPhase::Move: return TouchMove(context);
        case TouchPhase::End: return TouchEnd(context);
        case TouchPhase::Click: return;
    }
}

// Measured from the origin to the far edge: bounds at x -20 with width 100 count as 80.
Vector2 ScrollPane::contentSize() const {
    Rect b = owner_->ChildrenBounds();
    return {std::max(0.f, b.x + b.width), std::max(0.f, b.y + b.height)};
}

// Content 500 high in a view of 200 gives 300; content that fits, or an axis that doesn't scroll,
// gives 0.
Vector2 ScrollPane::maxPos() const {
    Vector2 content = contentSize(), view = viewSize(), axes = Axes();
    return {std::max(0.f, content.x - view.x) * axes.x, std::max(0.f, content.y - view.y) * axes.y};
}

Vector2 ScrollPane::Axes() const {
    return {direction_ == ScrollDirection::Vertical ? 0.f : 1.f, direction_ == ScrollDirection::Horizontal ? 0.f : 1.f};
}

Vector2 ScrollPane::Clamp(Vector2 p) const {
    Vector2 m = maxPos();
    return {std::clamp(p.x, 0.f, m.x), std::clamp(p.y, 0.f, m.y)};
}

void ScrollPane::SetPosX(float x, bool animated) { SetPos({x, pos_.y}, animated); }

void ScrollPane::SetPosY(float y, bool animated) { SetPos({pos_.x, y}, animated); }

void ScrollPane::SetPos(Vector2 target, bool animated) {
    StopGlide();
    target = Clamp(target);
    if (animated && owner_->onStage() && target != pos_) {
        // The steps go through Move, because SetPos would stop the very glide that calls it.
        glide_ = tween::To([this] { return pos_; }, [this](Vector2 p) { Move(p); }, target, UIConfig::scrollDuration);
        glide_->SetEase(tween::Ease::OutCubic).SetTarget(owner_);
        return;
    }
    Move(target);
}

void ScrollPane::Move(Vector2 p) {
    if (p == pos_) return;
    pos_ = p;
    owner_->onScroll.Call(owner_);
}

void ScrollPane::StopGlide() {
    if (!glide_) return;
    auto glide = std::move(glide_);
    glide->Kill(false);
}

void ScrollPane::ScrollToView(const GObject* child, bool animated) {
    // Brings the layout up to date before the child's position is read.
    owner_->EnsureBoundsCorrect();
    ScrollToView(Rect{child->x(), child->y(), child->width(), child->height()}, animated);
}

void ScrollPane::ScrollToView(const Rect& r, bool animated) {
    // With a view 100 high at 0, a rectangle at 150 of height 30 scrolls to 80. One taller than
    // the view is aligned to its start by the min.
    Vector2 view = viewSize(), target = pos_;
    if (r.y < target.y) target.y = r.y;
    else if (r.y + r.height > target.y + view.y) target.y = std::min(r.y, r.y + r.height - view.y);
    if (r.x < target.x) target.x = r.x;
    else if (r.x + r.width > target.x + view.x) target.x = std::min(r.x, r.x + r.width - view.x);
    SetPos(target, animated);
}

void ScrollPane::TouchBegin(EventContext& context) {
    StopGlide();
    touchId_ = context.touchId();
    touchStart_ = lastTouch_ = context.position();
    posStart_ = pos_;
    velocity_ = {};
    lastTime_ = engine::Time::unscaledTime();
    dragging_ = false;
    context.CaptureTouch();
}

void ScrollPane::TouchMove(EventContext& context) {
    if (context.touchId() != touchId_) return;
    Vector2 axes = Axes(), p = context.position(), moved = p - touchStart_;
    if (!dragging_) {
        // Movement across the scrolling axis doesn't count, so a sideways swipe never starts a
        // drag in a vertical pane.
        float along = std::max(std::abs(moved.x) * axes.x, std::abs(moved.y) * axes.y);
        if (along < UIConfig::touchDragSensitivity) return;
        dragging_ = true;
        if (GRoot* r = owner_->root()) r->CancelClick(touchId_);
    }
    double now = engine::Time::unscaledTime();
    float dt = static_cast<float>(now - lastTime_);
    // Two moves at the same time keep the earlier velocity instead of dividing by zero.
    if (dt > 0) velocity_ = (p - lastTouch_) / dt;
    lastTouch_ = p;
    lastTime_ = now;
    // Measured from the start of the touch, so overshoot lost to clamping doesn't add up.
    SetPos({posStart_.x - moved.x * axes.x, posStart_.y - moved.y * axes.y});
}

void ScrollPane::TouchEnd(EventContext& context) {
    if (context.touchId() != touchId_) return;
    touchId_ = -1;
    if (!dragging_) return;
    dragging_ = false;
    Vector2 axes = Axes();
    // OutCubic starts at three times its average speed, so a third of velocity times duration lets
    // the glide begin at the finger's speed.
    Vector2 glideBy = {velocity_.x * axes.x * UIConfig::scrollDuration / 3, velocity_.y * axes.y * UIConfig::scrollDuration / 3};
    if (glideBy.magnitude() > 1) SetPos(pos_ - glideBy, true);
}

}  // namespace ui
