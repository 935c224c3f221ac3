#pragma once
// Routines: C++20 coroutines that wait and resume, started on a behaviour and ended with it.
//
//   Routine Blink(Widget& w) {
//       co_await WaitForSeconds{0.5};   // game time (scaled)
//       w.Hide();
//       co_await NextFrame{};
//       co_await WaitUntil{[&] { return w.ready(); }};
//       co_await OtherRoutine();        // runs the inner routine to its end first
//   }
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct WaitForSeconds { double seconds; };          // scaled game time
struct WaitForSecondsRealtime { double seconds; };  // unscaled time
struct NextFrame {};
struct WaitUntil { std::function<bool()> condition; };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::function<bool()> resumeWhen;   // empty: may resume at once
        double wakeAt = 0;                  // unscaled time it may resume at; 0: the next frame
        Handle child;                       // inner routine being awaited
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(Routine inner);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() { auto h = handle_; handle_ = {}; return h; }
    // Destroys a routine and every inner routine it is waiting on.
    static void DestroyChain(Handle root);

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// The running routines of one owner. Step() resumes those whose wait is over; a routine that
// throws is logged with `ownerName` and ended without disturbing the others.
class RoutineRunner {
public:
    explicit RoutineRunner(std::string ownerName = {}) : ownerName_(std::move(ownerName)) {}
    void SetOwnerName(std::string name) { ownerName_ = std::move(name); }
    ~RoutineRunner() { StopAll(); }
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine at once up to its first wait; returns an id for Stop (0 if it already ended).
    int Start(Routine routine);
    void Stop(int id);
    void StopAll();
    void Step();
    bool running(int id) const;
    std::size_t count() const;
    // The earliest unscaled time a routine may resume at (0: the next frame; infinity: none runs).
    double NextWake() const;

private:
    struct Entry { int id; Routine::Handle root; };
    // Resumes the innermost routine of the chain while it can go on; false when the chain ended.
    bool Advance(Routine::Handle root);
    std::string ownerName_;
    // Ends an entry now, or once it yields when it is the one running.
    void End(Entry& entry);
    std::vector<Entry> entries_;
    int nextId_ = 1;
    bool stepping_ = false;
    Routine::Handle current_;
    bool currentStopped_ = false;
};

}  // namespace engine
