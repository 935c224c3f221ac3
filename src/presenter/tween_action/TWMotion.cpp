// Actions that move, scale, fade or shake their target.
#include "engine/Scene.h"
#include "presenter/tween_action/tw.h"
#include "ui/GObject.h"

namespace Master {
namespace {

using engine::Vector2;
using engine::Vector3;

// A tween of a transform's vector; without `withZ` its z is left as it is.
tween::TweenPtr VectorTween(Vector3* field, Vector3 end, bool withZ, float duration) {
    if (withZ) return tween::To([field] { return *field; }, [field](Vector3 v) { *field = v; }, end, duration);
    return tween::To([field] { return Vector2{field->x, field->y}; },
                     [field](Vector2 v) {
                         field->x = v.x;
                         field->y = v.y;
                     },
                     Vector2{end.x, end.y}, duration);
}

// A UI object's position as a point in space (z is always 0).
std::function<Vector3()> PositionOf(ui::GObject& target) {
    return [t = &target] { return Vector3{t->x(), t->y(), 0}; };
}

std::function<void(Vector3)> PlaceAt(ui::GObject& target) {
    return [t = &target](Vector3 v) { t->SetXY(v.x, v.y); };
}

std::function<Vector3()> PositionOf(engine::GameObject& target) {
    return [t = &target.transform] { return t->localPosition; };
}

std::function<void(Vector3)> PlaceAt(engine::GameObject& target) {
    return [t = &target.transform](Vector3 v) { t->localPosition = v; };
}

}  // namespace

tween::TweenPtr tw::TWMoveTo::ApplyTween(ui::GObject& target) const {
    auto tween = target.TweenMove({_position.x, _position.y}, _duration);
    tween->SetRelative(relative());
    return Settle(tween, &target);
}

tween::TweenPtr tw::TWMoveTo::ApplyTween(engine::GameObject& target) const {
    auto tween = VectorTween(&target.transform.localPosition, _position, _isMoveZ, _duration);
    tween->SetRelative(relative());
    return Settle(tween, &target.transform);
}

tween::TweenPtr tw::TWScaleTo::ApplyTween(ui::GObject& target) const {
    return Settle(target.TweenScale({_scale.x, _scale.y}, _duration), &target);
}

tween::TweenPtr tw::TWScaleTo::ApplyTween(engine::GameObject& target) const {
    return Settle(VectorTween(&target.transform.localScale, _scale, isScaleZ, _duration), &target.transform);
}

tween::TweenPtr tw::TWAlphaTo::ApplyTween(ui::GObject& target) const {
    return Settle(target.TweenFade(_alpha, _duration), &target);
}

// A scene object has no opacity of its own: the fade only takes its time.
tween::TweenPtr tw::TWAlphaTo::ApplyTween(engine::GameObject& target) const {
    return Settle(tween::Interval(_duration), &target.transform);
}

tween::TweenPtr tw::TWShake::ApplyTween(ui::GObject& target) const {
    Vector3 strength{_strength, _strength, 0};
    return Settle(tween::Shake(PositionOf(target), PlaceAt(target), _duration, strength, _vibrato, _randomness),
                  &target);
}

tween::TweenPtr tw::TWShake::ApplyTween(engine::GameObject& target) const {
    Vector3 strength{_strength, _strength, _strength};
    return Settle(tween::Shake(PositionOf(target), PlaceAt(target), _duration, strength, _vibrato, _randomness),
                  &target.transform);
}

tween::TweenPtr tw::TWPath::ApplyTween(ui::GObject& target) const {
    return Settle(tween::Path(PositionOf(target), PlaceAt(target), _path, _duration, _pathType, _resolution), &target);
}

// Scene objects have no parents here, so the local position is the world position.
tween::TweenPtr tw::TWPath::ApplyTween(engine::GameObject& target) const {
    return Settle(tween::Path(PositionOf(target), PlaceAt(target), _path, _duration, _pathType, _resolution),
                  &target.transform);
}

}  // namespace Master
