#pragma once
// Frame time as behaviours read it. The app advances it once per frame from its clock.
#include <cstdint>

namespace engine {

namespace detail {
struct TimeState {
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    double time = 0, unscaledTime = 0;
    int64_t frameCount = 0;
};
}  // namespace detail

class Time {
public:
    static float deltaTime() { return s_.deltaTime; }                 // scaled seconds of this frame
    static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
    static float timeScale() { return s_.timeScale; }
    static void SetTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
    static double time() { return s_.time; }                          // scaled seconds since start
    static double unscaledTime() { return s_.unscaledTime; }          // real seconds since start
    static double realtimeSinceStartup() { return s_.unscaledTime; }
    static int64_t frameCount() { return s_.frameCount; }

    // A frame longer than this is counted as this long (a stall must not jump the game).
    static constexpr float kMaximumDeltaTime = 1.f / 3.f;

    // Called by the app: a new frame that took `realSeconds`.
    static void BeginFrame(double realSeconds);
    static void Reset();

private:
    static inline detail::TimeState s_{};
};

}  // namespace engine
