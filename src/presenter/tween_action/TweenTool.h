#pragma once
// Composite animations built from tween actions.
#include <cstdint>
#include <functional>
#include <string>

namespace ui { class GObject; }

namespace Master {

class TweenTool {
public:
    // Rolls `text` from `fromValue` to `toValue` (ledger atoms): fast through the first 80 %, easing
    // out over the rest, with a short pulse of its scale. Gold shows whole coins in K/M/B/T units,
    // anything else the atoms as units with up to three decimals.
    static void RunNumber(ui::GObject* text, int64_t fromValue, int64_t toValue, bool isGold,
                          const std::string& prefix, const std::string& suffix, float duration);
    // Moves `icon` onto the top UI layer and flies it along a curve to the centre of `target`,
    // growing and shrinking around `normalScale`; `onFinish` runs on arrival, then it fades and goes.
    static void ShowIconFlyToEffect(ui::GObject* icon, ui::GObject* target, float normalScale,
                                    std::function<void()> onFinish);
};

}  // namespace Master
