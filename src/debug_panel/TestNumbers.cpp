/*
 * Turns typed text into a checked number or a message saying why it is refused. Both parsers trim
 * the text, hand the rest to std::from_chars and then test for leftover characters, for the type's
 * range and for the panel's own limit. The messages repeat the text as typed, not as trimmed.
 */
#include "debug_panel/TestNumbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace RUVU::test_panel {
namespace {

// The text without surrounding spaces and without one leading "+", which from_chars refuses.
std::string_view Digits(const std::string& text) {
    // The view points into the caller's string and must not outlive it.
    std::string_view view(text);
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front()))) view.remove_prefix(1);
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.back()))) view.remove_suffix(1);
    // "+3" becomes "3", but "+-3" and a lone "+" keep their plus, so from_chars refuses them.
    if (view.size() > 1 && view.front() == '+' && view[1] != '-' && view[1] != '+') view.remove_prefix(1);
    return view;
}

std::string NotANumber(const std::string& text) { return "not a number: \"" + text + "\""; }
std::string TooLarge(const std::string& text) { return "too large: " + text; }

}  // namespace

Parsed<double> ParseAmount(const std::string& text) {
    const std::string_view digits = Digits(text);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // "12x" stops early and is refused here. An out-of-range number still consumes all its
    // characters, so "1e999" passes this test and is reported as too large below.
    if (digits.empty() || end != digits.data() + digits.size()) return NotANumber(text);
    if (error == std::errc::result_out_of_range) return TooLarge(text);
    if (error != std::errc{}) return NotANumber(text);
    // from_chars reads "inf" and "nan" without an error, so they have to be caught here.
    if (!std::isfinite(value)) return "not a finite number: " + text;
    if (std::fabs(value) > MaxAmount) return TooLarge(text);
    return value;
}

Parsed<int64_t> ParseWhole(const std::string& text) {
    const std::string_view digits = Digits(text);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The integer form stops at a point or an exponent, so "1.5" and "1e3" are refused here
    // although ParseAmount takes both.
    if (digits.empty() || end != digits.data() + digits.size()) return NotANumber(text);
    if (error == std::errc::result_out_of_range) return TooLarge(text);
    if (error != std::errc{}) return NotANumber(text);
    // Two comparisons avoid an absolute value, which the smallest int64_t does not have. The limit
    // itself is accepted.
    if (value > static_cast<int64_t>(MaxAmount) || value < -static_cast<int64_t>(MaxAmount)) return TooLarge(text);
    return value;
}

}  // namespace RUVU::test_panel
