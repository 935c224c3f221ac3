/*
 * Suspends coroutines and resumes them on later frames. A co_await stores in the promise either a
 * condition with a wake time or a child routine, which links routines into a chain from the root
 * held by the runner to the innermost one. Start runs a chain to its first wait, and Step must
 * then be called for it to go on. Advance reports a finished chain but leaves destroying its root
 * to Start and Step.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    // With time 10, unscaled time 30 and scale 0.5, a wait of 0.5 ends at game time 10.5, and
    // wakeAt is 30 + 0.5 / 0.5 = 31. At scale 0 no moment can be given, so wakeAt is infinity.
    double until = Time::time() + w.seconds;
    int64_t frame = Time::frameCount();
    // At least one frame passes, as a zero wait must still yield.
    resumeWhen = [until, frame] { return Time::frameCount() > frame && Time::time() >= until; };
    // A later change of the time scale makes this a guess, and the sleep it shortens is bounded.
    wakeAt = Time::timeScale() > 0 ? Time::unscaledTime() + w.seconds / Time::timeScale()
                                   : std::numeric_limits<double>::infinity();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    double until = Time::unscaledTime() + w.seconds;
    int64_t frame = Time::frameCount();
    resumeWhen = [until, frame] { return Time::frameCount() > frame && Time::unscaledTime() >= until; };
    wakeAt = until;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    int64_t frame = Time::frameCount();
    resumeWhen = [frame] { return Time::frameCount() > frame; };
    wakeAt = 0;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    resumeWhen = std::move(w.condition);
    wakeAt = 0;  // asked every frame
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    resumeWhen = nullptr;
    // Release keeps the parameter's destructor from destroying the inner frame; Advance or
    // DestroyChain does it later.
    child = inner.Release();
    return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) DestroyChain(handle_);
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) DestroyChain(handle_);
}

void Routine::DestroyChain(Routine::Handle root) {
    while (root) {
        // The promise goes with its frame, so the child handle is read before destroy().
        auto child = root.promise().child;
        root.destroy();
        root = child;
    }
}

bool RoutineRunner::Advance(Routine::Handle root) {
    for (;;) {
        // Find the innermost routine; a fresh child has not run yet and starts at once.
        Routine::Handle parent{}, inner = root;
        while (inner.promise().child) {
            parent = inner;
            inner = inner.promise().child;
        }
        auto& promise = inner.promise();
        if (!inner.done()) {
            if (promise.resumeWhen && !promise.resumeWhen()) return true;
            promise.resumeWhen = nullptr;
            // Lets End recognise a stop made from inside the running chain, whose frame must not
            // be destroyed while it executes.
            current_ = root;
            inner.resume();
            current_ = {};
            if (currentStopped_) {
                currentStopped_ = false;
                return false;
            }
        }
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& e) {
                log::Error("routine of " + ownerName_ + " failed: " + e.what());
            } catch (...) {
                log::Error("routine of " + ownerName_ + " failed with an unknown error");
            }
            // An error ends the whole chain: it is not rethrown into the routine awaiting this
            // one, so a try block there does not see it.
            return false;
        }
        if (!inner.done()) {
            if (inner.promise().child) continue;  // it started an inner routine: run that now
            return true;
        }
        if (!parent) return false;
        // The inner routine ended: its caller goes on in the same frame.
        inner.destroy();
        // The handle now dangles, so it is unlinked. The next pass finds the parent innermost with
        // an empty resumeWhen and resumes it at once.
        parent.promise().child = {};
    }
}

int RoutineRunner::Start(Routine routine) {
    auto root = routine.Release();
    if (!root) return 0;
    // The routine is not in entries_ yet, so one that ends here needs no id. Ids count from 1,
    // which keeps 0 free.
    if (!Advance(root)) {
        Routine::DestroyChain(root);
        return 0;
    }
    int id = nextId_++;
    entries_.push_back({id, root});
    return id;
}

void RoutineRunner::End(Entry& entry) {
    if (!entry.root) return;
    if (entry.root == current_) {
        currentStopped_ = true;  // it is on the stack: the walk destroys it when it yields
        return;
    }
    Routine::DestroyChain(entry.root);
    entry.root = {};
}

void RoutineRunner::Stop(int id) {
    for (auto& e : entries_)
        if (e.id == id) End(e);
    // During Step the emptied entry stays, as erasing it would shift the indices Step walks by.
    if (!stepping_) std::erase_if(entries_, [](const Entry& e) { return !e.root; });
}

void RoutineRunner::StopAll() {
    for (auto& e : entries_) End(e);
    if (!stepping_) std::erase_if(entries_, [](const Entry& e) { return !e.root; });
}

void RoutineRunner::Step() {
    stepping_ = true;
    // Routines started during the walk were already run up to their first wait.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto root = entries_[i].root;
        if (!root) continue;
        if (!Advance(root)) {
            // Indexed again because the routine may have called Start and made entries_
            // reallocate.
            Routine::DestroyChain(entries_[i].root);
            entries_[i].root = {};
        }
    }
    stepping_ = false;
    std::erase_if(entries_, [](const Entry& e) { return !e.root; });
}

bool RoutineRunner::running(int id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id && e.root; });
}

double RoutineRunner::NextWake() const {
    double wake = std::numeric_limits<double>::infinity();
    for (const Entry& e : entries_) {
        if (!e.root) continue;
        auto inner = e.root;
        while (inner.promise().child) inner = inner.promise().child;
        // Only the innermost routine counts, as its callers cannot go on before it ends.
        wake = std::min(wake, inner.promise().wakeAt);
    }
    return wake;
}

std::size_t RoutineRunner::count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return bool(e.root); }));
}

}  // namespace engine
