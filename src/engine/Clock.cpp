/*
 * Supplies elapsed and wall time, either read from the system or computed from a frame count that
 * only EndFrame moves.
 */
#include "engine/Clock.h"

#include <chrono>

namespace engine {
namespace {

int64_t SystemMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

class RealClock final : public Clock {
public:
    double Seconds() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    int64_t WallMillis() override { return SystemMillis(); }

private:
    // Measured with steady_clock, so changing the system time never makes Seconds jump or run
    // backwards.
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class VirtualClock final : public Clock {
public:
    VirtualClock(double step, std::optional<int64_t> startUnixSeconds)
        : step_(step), wallStart_(startUnixSeconds ? *startUnixSeconds * 1000 : SystemMillis()) {}
    // Multiplying the frame count, rather than summing steps, keeps rounding errors from building
    // up over a long run.
    double Seconds() override { return static_cast<double>(frames_) * step_; }
    // Derived from Seconds so both stay in step: with a step of 0.5, three frames add 1500 ms.
    int64_t WallMillis() override { return wallStart_ + static_cast<int64_t>(Seconds() * 1000.0); }
    void EndFrame() override { ++frames_; }
    bool isVirtual() const override { return true; }

private:
    double step_;
    int64_t wallStart_;
    int64_t frames_ = 0;
};

}  // namespace

std::unique_ptr<Clock> MakeRealClock() { return std::make_unique<RealClock>(); }

std::unique_ptr<Clock> MakeVirtualClock(double stepSeconds, std::optional<int64_t> startUnixSeconds) {
    return std::make_unique<VirtualClock>(stepSeconds, startUnixSeconds);
}

}  // namespace engine
