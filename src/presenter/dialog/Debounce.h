#pragma once
// Debounced clicks: a click goes through only when `interval` seconds have passed on `now`'s clock
// since the last click that went through (the last time is 0 when there is none).
#include <functional>
#include <map>

#include "ui/GObject.h"

namespace Master {

using ClickTimes = std::map<const ui::GObject*, float>;

std::function<void()> Debounced(ClickTimes& times, const ui::GObject* button, float interval, float (*now)(),
                                std::function<void()> callback);

}  // namespace Master
