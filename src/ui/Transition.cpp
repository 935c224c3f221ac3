/*
 * Plays a timeline by tweening one number, the elapsed time, and passing it to Seek, which starts
 * the items that are due and writes their values. Each item has a State at the same index that
 * remembers its target, its start value and whether it is finished. A play ends either through
 * Finish, when the tween completes, or through Stop, when it is cut short. Both hand the
 * completion callback out of the object before running it, so the callback may start another play.
 */
#include "ui/Transition.h"

#include <algorithm>

#include "ui/GComponent.h"

namespace ui {

Transition::Transition(GComponent* owner, std::string name, std::vector<TransitionItem> items)
    : owner_(owner), name_(std::move(name)), items_(std::move(items)), states_(items_.size()) {
    // The sort is stable, so items with the same time keep their given order and the later one
    // writes last. States match items by index, so the order must not change after this.
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    // The longest end counts, not the last item's: one item at 0 lasting 2 and another at 1
    // lasting 0.5 give 2.
    for (const auto& item : items_) total_ = std::max(total_, item.time + item.duration);
}

Transition::~Transition() {
    if (!tween_) return;
    auto t = std::move(tween_);
    // The kill handler uses this object's members, so it is detached before the tween is killed.
    t->OnKill(nullptr);
    t->Kill(false);
}

void Transition::Play(std::function<void()> onComplete) { Play(1, 0, std::move(onComplete)); }

void Transition::Play(int times, float delay, std::function<void()> onComplete) {
    // A play still running jumps to its end and its callback is dropped. This must come before the
    // new callback is stored, since Stop empties `onComplete_`.
    Stop(true, false);
    onComplete_ = std::move(onComplete);
    playing_ = true;
    // A replay starts every item afresh, reading the values it starts from again.
    for (State& state : states_) state = {};
    // Below any real time, so the first Seek is not taken for a new loop.
    last_ = -1;
    time_ = 0;
    // With nothing to wait for, no tween is made, and `onComplete` runs before Play returns.
    if (total_ <= 0 && delay <= 0) {
        Seek(0);
        return Finish();
    }
    // The end value equals the duration and the ease is linear, so the tweened number is the
    // elapsed time in seconds; each item applies its own ease in Seek.
    tween_ = tween::To([this] { return time_; }, [this](float t) { Seek(t); }, total_ > 0 ? total_ : 0.0001f,
                       total_ > 0 ? total_ : 0.0001f);
    tween_->SetEase(tween::Ease::Linear).SetDelay(delay).SetLoops(times).SetTarget(owner_);
    tween_->OnComplete([this] { Finish(); });
    tween_->OnKill([this, raw = tween_.get()] {
        if (tween_.get() != raw) return;  // a later play owns the transition now
        tween_.reset();
        playing_ = false;
    });
}

void Transition::Stop(bool setToComplete, bool processCallback) {
    if (!playing_) return;
    if (tween_) {
        auto t = std::move(tween_);
        // Both handlers are detached first, so killing the tween cannot run Finish or the kill
        // handler during a stop.
        t->OnKill(nullptr);
        t->OnComplete(nullptr);
        t->Kill(false);
    }
    playing_ = false;
    // Also starts items whose time had not come, so their hooks run now.
    if (setToComplete) Seek(total_);
    auto done = std::move(onComplete_);
    if (processCallback && done) done();
}

void Transition::SetPaused(bool paused) {
    if (!tween_) return;
    if (paused) tween_->Pause();
    else tween_->Play();
}

// One hook per label: a second call replaces the first, and an empty function turns it off.
void Transition::SetHook(const std::string& label, std::function<void()> callback) { hooks_[label] = std::move(callback); }

float Transition::GetLabelTime(const std::string& label) const {
    for (const auto& item : items_)
        if (item.label == label) return item.time;
    return -1;
}

void Transition::Finish() {
    Seek(total_);
    playing_ = false;
    tween_.reset();
    auto done = std::move(onComplete_);
    if (done) done();
}

// Returns null when no child has the name; Seek then writes nothing for that item.
GObject* Transition::Target(const TransitionItem& item) const {
    if (item.target.empty()) return owner_;
    GObjectPtr child = owner_->GetChild(item.target);
    return child.get();
}

// Items start in time order; a running item is written every step, a finished one once.
void Transition::Seek(float time) {
    if (time < last_)  // a new loop
        for (State& s : states_) s = {};
    last_ = time_ = time;
    for (size_t i = 0; i < items_.size(); ++i) {
        const TransitionItem& item = items_[i];
        State& s = states_[i];
        if (time < item.time || s.done) continue;
        if (!s.started) {
            s.started = true;
            s.target = Target(item);
            // The start value is read only now, after earlier items were written in the same pass.
            // If one item ends at x = 100 and the next starts there without `from`, it reads 100
            // even when a slow frame jumps past both times.
            if (s.target) s.from = item.from ? *item.from : Read(*s.target, item.prop);
            // The hook runs before the item's first write, and also when its target was not found.
            if (!item.label.empty())
                if (auto it = hooks_.find(item.label); it != hooks_.end() && it->second) it->second();
        }
        if (!s.target) continue;
        // An item at 1 lasting 0.5 is half done at 1.25. The cap keeps a late step from
        // overshooting, and a zero duration goes straight to the end.
        float t = item.duration > 0 ? std::min(1.f, (time - item.time) / item.duration) : 1.f;
        Write(*s.target, item.prop, s.from, item.to, tween::Evaluate(item.ease, t));
        s.done = t >= 1;
    }
}

// Fills only the fields the property uses; the others keep their defaults.
TransitionValue Transition::Read(const GObject& o, TransitionProp prop) const {
    TransitionValue v;
    switch (prop) {
        case TransitionProp::XY: v.a = o.x(), v.b = o.y(); break;
        case TransitionProp::Size: v.a = o.width(), v.b = o.height(); break;
        case TransitionProp::Scale: v.a = o.scaleX(), v.b = o.scaleY(); break;
        case TransitionProp::Rotation: v.a = o.rotation(); break;
        case TransitionProp::Alpha: v.a = o.alpha(); break;
        case TransitionProp::Color: v.color = o.color(); break;
        case TransitionProp::Visible: v.flag = o.visible(); break;
        case TransitionProp::Text: v.text = o.text(); break;
    }
    return v;
}

void Transition::Write(GObject& o, TransitionProp prop, const TransitionValue& from, const TransitionValue& to,
                       float t) const {
    float a = engine::Lerp(from.a, to.a, t), b = engine::Lerp(from.b, to.b, t);
    switch (prop) {
        case TransitionProp::XY: o.SetXY(a, b); break;
        case TransitionProp::Size: o.SetSize(a, b); break;
        case TransitionProp::Scale: o.SetScale(a, b); break;
        case TransitionProp::Rotation: o.SetRotation(a); break;
        case TransitionProp::Alpha: o.SetAlpha(a); break;
        case TransitionProp::Color:
            o.SetColor({engine::Lerp(from.color.r, to.color.r, t), engine::Lerp(from.color.g, to.color.g, t),
                        engine::Lerp(from.color.b, to.color.b, t), engine::Lerp(from.color.a, to.color.a, t)});
            break;
        // Visibility and text cannot be blended: they take the end value at the item's first
        // write, even when it has a duration.
        case TransitionProp::Visible: o.SetVisible(to.flag); break;
        case TransitionProp::Text: o.SetText(to.text); break;
    }
}

}  // namespace ui
