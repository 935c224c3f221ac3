// A UI object's text counting an integer from one value to another.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "presenter/tween_action/tw.h"
#include "presenter/util/Util.h"
#include "ui/GObject.h"

namespace Master {
namespace {

// round(|value| × 1000), rounding half away from zero on the value's first 15 significant digits,
// as the platform's "0.###" pattern does (so 1.2345 gives 1235, not the binary 1234.4999...).
int64_t Thousandths(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    int64_t digits = std::strtoll(buffer, nullptr, 10);  // the leading digit
    for (const char* c = buffer + 2; *c != 'e'; ++c) digits = digits * 10 + (*c - '0');
    int shift = std::atoi(std::strchr(buffer, 'e') + 1) - 11;  // |value| × 1000 = digits × 10^shift
    if (shift >= 0) return digits * static_cast<int64_t>(std::pow(10, shift));
    if (shift < -18) return 0;
    int64_t unit = static_cast<int64_t>(std::pow(10, -shift));
    return digits / unit + (digits % unit * 2 >= unit ? 1 : 0);
}

// The pattern "0.###": up to three decimals, none when they are zero.
std::string ThreeDecimals(double value) {
    int64_t n = Thousandths(value);
    std::string text = (value < 0 && n > 0 ? "-" : "") + std::to_string(n / 1000);
    if (int64_t rest = n % 1000) {
        char decimals[8];
        std::snprintf(decimals, sizeof decimals, "%03lld", static_cast<long long>(rest));
        std::string kept = decimals;
        kept.erase(kept.find_last_not_of('0') + 1);
        text += Util::GetDotChar() + kept;
    }
    return text;
}

}  // namespace

std::string tw::TWTextIntFromTo::Text(int64_t v) const {
    std::string number;
    switch (_numberMode) {
        case 0: number = std::to_string(v); break;
        case 1: number = Util::ToKMBTUnitString(v); break;
        case 2: number = ThreeDecimals(static_cast<double>(v) * 0.0001); break;
        default: break;
    }
    return number.empty() ? number : _prefix + number + _suffix;
}

tween::TweenPtr tw::TWTextIntFromTo::ApplyTween(ui::GObject& target) const {
    auto tween = tween::To([] { return 0.f; },
                           [t = &target, self = std::static_pointer_cast<const TWTextIntFromTo>(shared_from_this())](
                               float ratio) {
                               auto change = static_cast<double>(self->_toV - self->_fromV) * ratio;
                               t->SetText(self->Text(self->_fromV + static_cast<int64_t>(change)));
                           },
                           1.f, _duration);
    return Settle(tween, &target);
}

}  // namespace Master
