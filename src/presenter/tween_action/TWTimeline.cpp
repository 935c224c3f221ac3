// Actions about time: sequences, pauses, callbacks and self-removal.
#include "engine/App.h"
#include "engine/Scene.h"
#include "presenter/tween_action/tw.h"
#include "ui/GObject.h"

namespace Master {
namespace {

// A tween that only measures time, then runs `onComplete`.
tween::TweenPtr Timer(float duration, const void* key, float delay, std::function<void()> onComplete = {}) {
    auto tween = tween::Interval(duration);
    tween->SetTarget(key).SetDelay(delay).OnComplete(std::move(onComplete));
    return tween;
}

}  // namespace

// Every step runs on the same target, one after another.
template <class Target>
tween::TweenPtr tw::TWSequence::Build(Target& target, const void* key) const {
    auto seq = tween::MakeSequence();
    for (const ActionPtr& action : _actionList) {
        if (auto tween = action->ApplyTween(target)) action->ApplySequence(*seq, tween);
    }
    seq->SetTarget(key).SetDelay(_delay).SetLoops(_loop);
    return seq;
}

tween::TweenPtr tw::TWSequence::ApplyTween(ui::GObject& target) const { return Build(target, &target); }

tween::TweenPtr tw::TWSequence::ApplyTween(engine::GameObject& target) const {
    return Build(target, &target.transform);
}

tween::TweenPtr tw::TWDelay::ApplyTween(ui::GObject& target) const { return Timer(_duration, &target, 0); }

tween::TweenPtr tw::TWDelay::ApplyTween(engine::GameObject& target) const {
    return Timer(_duration, &target.transform, 0);
}

// In a sequence a pause is an empty stretch; the tween made for it is not needed.
void tw::TWDelay::ApplySequence(tween::Sequence& seq, const tween::TweenPtr& tween) const {
    seq.AppendInterval(_duration);
    tween->Kill();
}

tween::TweenPtr tw::TWCallback::ApplyTween(ui::GObject& target) const {
    return Timer(_duration, &target, _delay, _callback);
}

tween::TweenPtr tw::TWCallback::ApplyTween(engine::GameObject& target) const {
    return Timer(_duration, &target.transform, _delay, _callback);
}

tween::TweenPtr tw::TWRemoveSelf::ApplyTween(ui::GObject& target) const {
    return Timer(_duration, &target, _delay, [t = &target] { t->Dispose(); });
}

tween::TweenPtr tw::TWRemoveSelf::ApplyTween(engine::GameObject& target) const {
    return Timer(_duration, &target.transform, _delay, [t = &target] { engine::App::Current().scenes().Destroy(*t); });
}

}  // namespace Master
