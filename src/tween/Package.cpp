#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "tween/Adopt.h"

namespace tween {
namespace {

// Room for one kind of tween: it grows by doubling, with a warning the first time.
struct Room {
    const char* kind;
    int capacity;
    int live = 0;
    bool warned = false;

    void Take() {
        if (++live <= capacity) return;
        int grown = std::max(capacity * 2, live);
        if (!warned) {
            engine::log::Warning(std::string("tween: more than ") + std::to_string(capacity) + " " + kind +
                                 "s at once; capacity raised to " + std::to_string(grown) +
                                 " (raise it with Package::SetCapacity)");
            warned = true;
        }
        capacity = grown;
    }
};

struct State {
    std::vector<TweenPtr> tweens;  // in start order; killed and nested ones leave at the next update
    std::vector<TweenPtr> leaving;  // reused so updates do not allocate
    Room plain{"tween", 200};
    Room sequences{"sequence", 50};
    int busy = 0;  // > 0 while the list is walked: it must not be compacted under the walker

    State() { Reserve(); }
    void Reserve() { tweens.reserve(static_cast<size_t>(plain.capacity + sequences.capacity)); }
};

// Never destroyed: tweens still alive at exit hold callbacks whose captures call back into the
// package from their destructors.
State& Shared() {
    static State* state = new State;
    return *state;
}

struct Busy {
    State& state;
    explicit Busy(State& s) : state(s) { ++state.busy; }
    ~Busy() { --state.busy; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

}  // namespace

void Adopt(const TweenPtr& tween) { Package::Add(tween); }

void Package::Add(const TweenPtr& tween) {
    State& s = Shared();
    s.tweens.push_back(tween);
    tween->counted_ = true;
    Room& room = tween->isSequence_ ? s.sequences : s.plain;
    int before = room.capacity;
    room.Take();
    if (room.capacity != before) s.Reserve();
}

void Package::Forget(const Tween& tween) {
    State& s = Shared();
    --(tween.isSequence_ ? s.sequences : s.plain).live;
}

void Package::Update(float deltaTime, float unscaledDeltaTime) {
    State& s = Shared();
    if (s.busy > 0) return;  // called back from inside a step: the outer one carries on
    Busy busy(s);
    // By index, up to the tweens there now: callbacks may add tweens, which start next time.
    size_t count = s.tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& t = *s.tweens[i];
        if (t.manual_ || t.inSequence_) continue;
        t.Step(t.ignoreTimeScale_ ? unscaledDeltaTime : deltaTime);
    }
    // Compact first and release after: a released tween's captures may call back into the package.
    size_t kept = 0;
    for (size_t i = 0; i < s.tweens.size(); ++i) {
        TweenPtr& t = s.tweens[i];
        if (!t->active_ || t->inSequence_) s.leaving.push_back(std::move(t));
        else if (kept++ != i) s.tweens[kept - 1] = std::move(t);
    }
    s.tweens.resize(kept);
    for (const TweenPtr& t : s.leaving) {
        if (!t->active_) t->Release();  // nested ones leave the list but play on in their sequence
    }
    s.leaving.clear();
}

void Package::SetCapacity(int tweens, int sequences) {
    State& s = Shared();
    s.plain.capacity = std::max(1, tweens);
    s.sequences.capacity = std::max(1, sequences);
    s.plain.warned = s.sequences.warned = false;
    s.Reserve();
}

int Package::Kill(const void* target, bool complete) {
    State& s = Shared();
    Busy busy(s);
    int killed = 0;
    for (size_t i = 0, count = s.tweens.size(); i < count; ++i) {
        Tween& t = *s.tweens[i];
        if (!t.active_ || t.inSequence_ || t.target_ != target) continue;
        t.Kill(complete);
        ++killed;
    }
    return killed;
}

int Package::KillAll(bool complete) {
    State& s = Shared();
    Busy busy(s);
    int killed = 0;
    for (size_t i = 0, count = s.tweens.size(); i < count; ++i) {
        Tween& t = *s.tweens[i];
        if (!t.active_ || t.inSequence_) continue;
        t.Kill(complete);
        ++killed;
    }
    return killed;
}

int Package::ActiveCount() {
    const State& s = Shared();
    return static_cast<int>(std::count_if(s.tweens.begin(), s.tweens.end(),
                                          [](const TweenPtr& t) { return t->active_ && !t->inSequence_; }));
}

std::vector<TweenPtr> Package::TweensOf(const void* target) {
    std::vector<TweenPtr> found;
    for (const TweenPtr& t : Shared().tweens) {
        if (t->active_ && !t->inSequence_ && t->target_ == target) found.push_back(t);
    }
    return found;
}

}  // namespace tween
