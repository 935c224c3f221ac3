/*
 * Moves the shared static clock on by one clamped frame: a 2 s stall at timeScale 0.5 adds 1/3 s
 * to unscaledTime and 1/6 s to time.
 */
#include "engine/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double realSeconds) {
    float dt = static_cast<float>(std::clamp(realSeconds, 0.0, static_cast<double>(kMaximumDeltaTime)));
    s_.unscaledDeltaTime = dt;
    s_.deltaTime = dt * s_.timeScale;
    s_.unscaledTime += dt;
    s_.time += s_.deltaTime;
    ++s_.frameCount;
}

void Time::Reset() { s_ = detail::TimeState{}; }

}  // namespace engine
