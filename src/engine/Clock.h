#pragma once
// Where time comes from: a real clock in a window, a virtual one headless.
#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double Seconds() = 0;          // monotonic seconds since the clock started
    virtual int64_t WallMillis() = 0;      // Unix time in milliseconds
    virtual void EndFrame() {}             // a virtual clock steps here
    virtual bool isVirtual() const { return false; }
};

std::unique_ptr<Clock> MakeRealClock();
// Advances `stepSeconds` per frame; the wall clock starts at `startUnixSeconds` (or the system time)
// and moves with it.
std::unique_ptr<Clock> MakeVirtualClock(double stepSeconds, std::optional<int64_t> startUnixSeconds);

}  // namespace engine
