// The factories and what every action shares.
#include "presenter/tween_action/tw.h"

#include <algorithm>

namespace Master {

void tw::TWAction::ApplySequence(tween::Sequence& seq, const tween::TweenPtr& tween) const { seq.Append(tween); }

// Like the other setters, changes this action in place and returns it for chaining; later runs of
// a shared action see the change. shared_from_this needs the action to be owned by a shared_ptr,
// as the factories ensure.
tw::ActionPtr tw::TWAction::SetLoop(int loop) {
    _loop = loop;
    return shared_from_this();
}

tw::ActionPtr tw::TWAction::SetDelay(float delay) {
    _delay = delay;
    return shared_from_this();
}

tw::ActionPtr tw::TWAction::SetEase(Ease ease) {
    _ease = ease;
    return shared_from_this();
}

// Actions that build a plain tween finish through here. Sequences, timers and the Bezier action
// set up their own, so a setting added here does not reach them.
tween::TweenPtr tw::TWAction::Settle(const tween::TweenPtr& tween, const void* target) const {
    tween->SetTarget(target).SetDelay(_delay).SetEase(_ease).SetLoops(_loop);
    return tween;
}

// The z of 0 is only a filler: `false` keeps a scene object's z untouched. The overload with z
// passes `true` and does write it.
tw::ActionPtr tw::MoveTo(float duration, float x, float y, Ease ease) {
    return std::make_shared<TWMoveTo>(duration, Vector3{x, y, 0}, false)->SetEase(ease);
}

tw::ActionPtr tw::MoveTo(float duration, Vector2 pos, Ease ease) { return MoveTo(duration, pos.x, pos.y, ease); }

tw::ActionPtr tw::MoveTo(float duration, float x, float y, float z, Ease ease) {
    return std::make_shared<TWMoveTo>(duration, Vector3{x, y, z}, true)->SetEase(ease);
}

// x and y are offsets from where the target is when the tween runs, not a destination.
tw::ActionPtr tw::MoveBy(float duration, float x, float y, Ease ease) {
    return std::make_shared<TWMoveBy>(duration, Vector3{x, y, 0}, false)->SetEase(ease);
}

tw::ActionPtr tw::MoveBy(float duration, Vector2 pos, Ease ease) { return MoveBy(duration, pos.x, pos.y, ease); }

tw::ActionPtr tw::MoveBy(float duration, float x, float y, float z, Ease ease) {
    return std::make_shared<TWMoveBy>(duration, Vector3{x, y, z}, true)->SetEase(ease);
}

// Goes to the overload with z, so a scene object is scaled in depth as well; the two-axis overload
// leaves its z scale alone.
tw::ActionPtr tw::ScaleTo(float duration, float scale, Ease ease) {
    return ScaleTo(duration, scale, scale, scale, ease);
}

tw::ActionPtr tw::ScaleTo(float duration, float scaleX, float scaleY, Ease ease) {
    return std::make_shared<TWScaleTo>(duration, Vector3{scaleX, scaleY, 1}, false)->SetEase(ease);
}

tw::ActionPtr tw::ScaleTo(float duration, Vector2 scale, Ease ease) {
    return ScaleTo(duration, scale.x, scale.y, ease);
}

tw::ActionPtr tw::ScaleTo(float duration, float x, float y, float z, Ease ease) {
    return std::make_shared<TWScaleTo>(duration, Vector3{x, y, z}, true)->SetEase(ease);
}

tw::ActionPtr tw::AlphaTo(float duration, float alpha, Ease) { return std::make_shared<TWAlphaTo>(duration, alpha); }

tw::ActionPtr tw::Shake(float duration, float strength, Ease ease) {
    return std::make_shared<TWShake>(duration, strength)->SetEase(ease);
}

tw::ActionPtr tw::Path(float duration, std::vector<Vector3> points, Ease ease, tween::PathType pathType,
                       PathMode pathMode, int resolution, std::optional<engine::Color> gizmoColor) {
    // 0 and -3 both become 1, while 2 and above stay as given.
    int kept = resolution < 2 ? 1 : resolution;
    return std::make_shared<TWPath>(duration, std::move(points), pathType, pathMode, kept, gizmoColor)->SetEase(ease);
}

tw::ActionPtr tw::TextIntFromTo(float duration, int64_t fromValue, int64_t toValue, int numberMode, std::string prefix,
                                std::string suffix, Ease ease) {
    return std::make_shared<TWTextIntFromTo>(duration, fromValue, toValue, std::move(prefix), std::move(suffix),
                                             numberMode)
        ->SetEase(ease);
}

// An ease, delay or play count set on this action has no effect: its tween and its place in a
// sequence use the duration alone.
tw::ActionPtr tw::Delay(float duration) { return std::make_shared<TWDelay>(duration); }

// With no duration of its own, the callback is due as soon as a sequence reaches it.
tw::ActionPtr tw::Callback(Action callback) { return Callback(0, std::move(callback)); }

tw::ActionPtr tw::Callback(float duration, Action callback) {
    return std::make_shared<TWCallback>(duration, std::move(callback));
}

tw::ActionPtr tw::RemoveSelf(float duration) { return std::make_shared<TWRemoveSelf>(duration); }

tw::ActionPtr tw::Sequence(std::vector<ActionPtr> actions) {
    // Callers may pass null for a step they want to leave out; Build calls through every pointer,
    // so nulls must go here.
    std::erase(actions, nullptr);
    // The steps are shared, not copied, so changing one later also changes the next run of this
    // sequence.
    return std::make_shared<TWSequence>(std::move(actions));
}

}  // namespace Master
