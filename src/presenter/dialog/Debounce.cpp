/*
 * Wraps a callback so that clicks coming too soon are dropped.
 */
#include "presenter/dialog/Debounce.h"

#include <utility>

namespace Master {

std::function<void()> Debounced(ClickTimes& times, const ui::GObject* button, float interval, float (*now)(),
                                std::function<void()> callback) {
    // The times are held by reference and must outlive the returned function.
    return [&times, button, interval, now, callback = std::move(callback)] {
        const float time = now();
        auto last = times.find(button);
        if (time - (last == times.end() ? 0.f : last->second) < interval) return;
        // Stored before the callback, so a click it triggers is already debounced.
        times[button] = time;
        callback();
    };
}

}  // namespace Master
