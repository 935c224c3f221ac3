#include <algorithm>

#include "tween/Adopt.h"

namespace tween {

SequencePtr MakeSequence() { return Make<Sequence>(); }

Sequence& Sequence::Append(const TweenPtr& tween) {
    lastAppendAt_ = duration_;
    return Place({duration_, tween, {}});
}

Sequence& Sequence::AppendInterval(float seconds) {
    duration_ += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) { return Place({duration_, nullptr, std::move(fn)}); }

Sequence& Sequence::Insert(float atSeconds, const TweenPtr& tween) {
    return Place({std::max(0.f, atSeconds), tween, {}});
}

Sequence& Sequence::Join(const TweenPtr& tween) { return Place({lastAppendAt_, tween, {}}); }

Sequence& Sequence::Place(Item item) {
    if (item.tween) {
        Tween& nested = *item.tween;
        if (nested.inSequence_ || &nested == this) return *this;  // a tween plays in one place only
        nested.inSequence_ = true;                                 // from now on only this sequence steps it
        if (nested.loops_ < 0) nested.loops_ = 1;                 // an endless one would hold the sequence for ever
        duration_ = std::max(duration_, item.at + nested.delay_ + nested.TotalDuration());
    }
    // Items stay ordered by start, so a forward pass applies them in time order.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.at,
                               [](float time, const Item& other) { return time < other.at; });
    items_.insert(at, std::move(item));
    return *this;
}

void Sequence::Apply(float easedFraction, int loopIndex) {
    float time = std::clamp(easedFraction, 0.f, 1.f) * duration_;
    if (loopIndex != lastLoop_ && loopType_ == LoopType::Restart) Rewind();
    lastLoop_ = loopIndex;
    if (time >= lastTime_) Forward(lastTime_, time);
    else Backward(time);
    lastTime_ = time;
}

void Sequence::Forward(float from, float to) {
    // By index: a callback may append to this sequence.
    for (size_t i = 0; i < items_.size() && active_ && items_[i].at <= to; ++i) {
        float at = items_[i].at;
        if (items_[i].callback) {
            if (from < at) items_[i].callback();
            continue;
        }
        Tween& nested = *items_[i].tween;
        float inner = to - at - nested.delay_;
        if (!nested.active_ || nested.complete_ || inner < 0) continue;
        if (!nested.started_ && !nested.Begin()) continue;
        nested.SetPosition(inner, true);
    }
}

void Sequence::Backward(float to) {
    // Latest first, so where tweens share a value the earliest one's value is left.
    for (size_t i = items_.size(); i-- > 0 && active_;) {
        if (!items_[i].tween) continue;
        Tween& nested = *items_[i].tween;
        float inner = std::max(0.f, to - items_[i].at - nested.delay_);
        if (nested.active_ && nested.started_ && inner < nested.position_) nested.SetPosition(inner, true);
    }
}

void Sequence::Rewind() {
    for (size_t i = items_.size(); i-- > 0;) {
        Tween* nested = items_[i].tween.get();
        if (nested && nested->active_ && nested->started_) nested->SetPosition(0, false);
    }
    lastTime_ = -1;
}

void Sequence::Killed() {
    // By index: an OnKill may append to this sequence.
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].tween) items_[i].tween->Kill();
    }
}

void Sequence::Release() {
    Tween::Release();
    for (Item& item : items_) {
        if (item.tween) item.tween->Release();
    }
    items_.clear();
}

}  // namespace tween
