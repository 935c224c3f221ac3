// A UI object's text counting an integer from one value to another.

#include "presenter/tween_action/tw.h"
#include "presenter/util/Util.h"
#include "ui/GObject.h"

namespace Master {

// An unknown mode leaves `number` empty, and then prefix and suffix are dropped too. In mode 0
// with prefix "+", 42 gives "+42".
std::string tw::TWTextIntFromTo::Text(int64_t v) const {
    std::string number;
    switch (_numberMode) {
        case 0: number = std::to_string(v); break;
        case 1: number = Util::ToKMBTUnitString(v); break;
        case 2: number = Util::ToThreeDecimalsString(static_cast<double>(v) * 0.0001); break;
        default: break;
    }
    return number.empty() ? number : _prefix + number + _suffix;
}

tween::TweenPtr tw::TWTextIntFromTo::ApplyTween(ui::GObject& target) const {
    // The setter holds a shared pointer to the action, so the recipe outlives its caller's copy
    // for as long as the tween needs it.
    auto tween = tween::To([] { return 0.f; },
                           [t = &target, self = std::static_pointer_cast<const TWTextIntFromTo>(shared_from_this())](
                               float ratio) {
                               // The change is cut toward zero: from 10 to 20 at ratio 0.55 it is
                               // 5, which shows 15.
                               auto change = static_cast<double>(self->_toV - self->_fromV) * ratio;
                               t->SetText(self->Text(self->_fromV + static_cast<int64_t>(change)));
                           },
                           1.f, _duration);
    return Settle(tween, &target);
}

}  // namespace Master
