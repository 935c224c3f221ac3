/*
 * Carries a tween through delay, start, loops, completion and kill. Step and Goto both end in
 * SetPosition, which turns a time into a loop index and an eased fraction and hands them to Apply.
 * Begin runs before the first move and lets the subclass capture its start. Callbacks may kill the
 * tween, so Fire reports whether it is still active and the move stops if it is not.
 */
#include "tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tween {

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1 and 0 becomes 1, so later code need only test for below zero.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}

Tween& Tween::SetManual(bool manual) {
    manual_ = manual;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    onStart_ = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
    onStepComplete_ = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
    onKill_ = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    if (complete) return Complete();
    // Cleared before Killed and OnKill run, so a Kill from inside them returns at once.
    active_ = false;
    if (counted_) Package::Forget(*this);
    Killed();
    if (onKill_) onKill_();
}

void Tween::Complete() {
    if (!active_) return;
    if (!complete_ && (started_ || Begin())) {
        if (loops_ < 0) loops_ = completedLoops_ + 1;  // an endless tween ends with the loop it is in
        SetPosition(TotalDuration(), true);
    }
    // Does nothing if SetPosition already killed the tween; needed for one that was complete
    // before or sits in a sequence.
    Kill();
}

void Tween::Pause() { playing_ = false; }

void Tween::Play() { playing_ = true; }

void Tween::Step(float seconds) {
    if (!active_ || !playing_ || complete_ || inSequence_) return;
    if (!started_) {
        // With a delay of 0.5 and steps of 0.3, the first step only waits and the second starts
        // the tween 0.1 in.
        elapsedDelay_ += seconds;
        if (elapsedDelay_ < delay_) return;
        seconds = elapsedDelay_ - delay_;  // the part of the step left after the delay
        if (!Begin()) return;
    }
    SetPosition(position_ + seconds, true);
}

void Tween::Goto(float position) {
    if (!active_ || inSequence_) return;
    if (!started_ && !Begin()) return;
    SetPosition(position, false);
}

float Tween::Duration(bool includeLoops) const {
    return includeLoops && loops_ > 0 ? duration_ * static_cast<float>(loops_) : duration_;
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return position_;
    if (complete_) return duration_;
    return position_ - static_cast<float>(LoopIndexAt(position_)) * duration_;
}

float Tween::LocalFraction(float positionInLoop, int loopIndex) const {
    float t = duration_ > 0 ? positionInLoop / duration_ : 1.f;
    // Reversed before easing, so the way back retraces the same curve: a quarter into loop 1 gives
    // t = 0.75.
    if (loopType_ == LoopType::Yoyo && loopIndex % 2 == 1) t = 1 - t;
    return Evaluate(ease_, t);
}

void Tween::Release() {
    onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
}

// Marks the start first, so a Step or Goto made from OnStart does not begin again. The delay
// counts as passed even when Goto or Complete starts the tween early.
bool Tween::Begin() {
    started_ = true;
    elapsedDelay_ = delay_;
    Startup();
    return Fire(onStart_);
}

bool Tween::Fire(const std::function<void()>& fn) {
    if (active_ && fn) fn();
    return active_;  // callbacks (its own or nested ones) may kill the tween; the caller stops then
}

float Tween::TotalDuration() const {
    return loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loops_);
}

int Tween::LoopIndexAt(float position) const {
    if (duration_ <= 0) return completedLoops_;
    int index = static_cast<int>(std::floor(position / duration_));
    return loops_ < 0 ? index : std::min(index, loops_ - 1);  // rounding must not pass the last loop
}

void Tween::SetPosition(float position, bool runCallbacks) {
    float total = TotalDuration();
    position_ = std::clamp(position, 0.f, total);
    bool finished = loops_ >= 0 && position_ >= total;
    // An endless tween of no length counts one loop per move instead of dividing by zero.
    int reached = finished ? loops_ : duration_ <= 0 ? completedLoops_ + 1 : LoopIndexAt(position_);
    bool crossedLastEnd = false;
    // Applies each loop end passed on the way, so a long step skips none. With endless loops of 1
    // second, a move from 0.9 to 2.25 applies the ends of loops 0 and 1, then a quarter of loop 2.
    while (completedLoops_ < reached) {
        int loop = completedLoops_++;
        Apply(LocalFraction(duration_, loop), loop);
        crossedLastEnd = finished && completedLoops_ == reached;
        if (crossedLastEnd) break;  // the last loop's OnStepComplete runs after OnUpdate, with completion
        if (runCallbacks && !Fire(onStepComplete_)) return;
    }
    // Also lowers the count when Goto moves back.
    completedLoops_ = reached;
    if (!finished) {
        complete_ = false;
        Apply(LocalFraction(position_ - static_cast<float>(reached) * duration_, reached), reached);
    }
    if (!runCallbacks) {
        complete_ = complete_ || finished;
        return;
    }
    if (!Fire(onUpdate_) || !finished || complete_) return;
    if (crossedLastEnd && !Fire(onStepComplete_)) return;
    // Set before OnComplete, so a Complete call from inside it only kills and does not run
    // completion twice.
    complete_ = true;
    if (Fire(onComplete_) && !inSequence_) Kill();
}

}  // namespace tween
