// Tweens of an object's own properties; the object is their target, so they end when it leaves
// the stage.
#include "ui/GObject.h"

namespace ui {

// The lambdas hold a plain this and do not keep the object alive, so the target is what ties the
// tween's life to the object. Steps go through SetXY rather than into the fields, so whatever the
// setter does on a change also happens on each step.
tween::TweenPtr GObject::TweenMove(Vector2 end, float duration) {
    auto t = tween::To([this] { return xy(); }, [this](Vector2 v) { SetXY(v.x, v.y); }, end, duration);
    t->SetTarget(this);
    return t;
}

// Writes through SetX alone, so it can run beside TweenMoveY; a TweenMove at the same time would
// write x as well.
tween::TweenPtr GObject::TweenMoveX(float end, float duration) {
    auto t = tween::To([this] { return x_; }, [this](float v) { SetX(v); }, end, duration);
    t->SetTarget(this);
    return t;
}

tween::TweenPtr GObject::TweenMoveY(float end, float duration) {
    auto t = tween::To([this] { return y_; }, [this](float v) { SetY(v); }, end, duration);
    t->SetTarget(this);
    return t;
}

tween::TweenPtr GObject::TweenScale(Vector2 end, float duration) {
    auto t = tween::To([this] { return scale(); }, [this](Vector2 v) { SetScale(v.x, v.y); }, end, duration);
    t->SetTarget(this);
    return t;
}

tween::TweenPtr GObject::TweenResize(Vector2 end, float duration) {
    auto t = tween::To([this] { return size(); }, [this](Vector2 v) { SetSize(v.x, v.y); }, end, duration);
    t->SetTarget(this);
    return t;
}

// The end is the alpha to reach, not an amount to add: from 0.8 with end 0.2, alpha falls by 0.6.
tween::TweenPtr GObject::TweenFade(float end, float duration) {
    auto t = tween::To([this] { return alpha_; }, [this](float v) { SetAlpha(v); }, end, duration);
    t->SetTarget(this);
    return t;
}

tween::TweenPtr GObject::TweenRotate(float end, float duration) {
    auto t = tween::To([this] { return rotation_; }, [this](float v) { SetRotation(v); }, end, duration);
    t->SetTarget(this);
    return t;
}

}  // namespace ui
