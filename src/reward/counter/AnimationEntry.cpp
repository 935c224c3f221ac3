/*
 * Rolls a counter evenly from its present value to a target: StartRoll sets the course and Advance
 * moves it by the time passed, returning whether the value needs showing again.
 */
#include <cmath>

#include "reward/counter/RewardRefreshAnimation.h"

namespace Reward {

void RewardRefreshAnimation::AnimationEntry::StartRoll(int64_t to, double seconds) {
    // Starting from the present value lets a new roll take over midway without a jump.
    startValue = curValue;
    targetValue = to;
    deltaValue = to - curValue;
    passTime = 0;
    duration = seconds;
    running = true;
}

// A counter rolling to a whole number of units shows whole units on the way.
bool RewardRefreshAnimation::AnimationEntry::Advance(double dt) {
    isValueChange = false;
    if (!running) return false;
    passTime += dt;
    const double f = duration > 0 ? passTime / duration : 1;
    int64_t value = targetValue;
    if (f < 1) {
        if (isUpdateValueWith10000 && targetValue % 10000 == 0) {
            // Halfway from 0 to 50000 this is 2.5 units, cut to 20000.
            const double units = static_cast<double>(startValue) / 10000 + f * static_cast<double>(deltaValue) / 10000;
            value = static_cast<int64_t>(std::trunc(units)) * 10000;
        } else {
            value = startValue + static_cast<int64_t>(f * static_cast<double>(deltaValue));
        }
    } else {
        running = false;
    }
    // The final step reports a change even when the value is the same, so the end is noticed.
    isValueChange = value != curValue || !running;
    curValue = value;
    return isValueChange;
}

}  // namespace Reward
