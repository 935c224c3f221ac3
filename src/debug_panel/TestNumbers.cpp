/*
 * Turns typed text into numbers the panel can book, or into the reason for refusing them. Both
 * parsers trim the text, let from_chars read it and insist that it used every character before
 * they look at range. An amount then still has to pass Unbookable, which compares it with the
 * ledger's step of 1/10000 unit and with the balance.
 */
#include "debug_panel/TestNumbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "presenter/util/Util.h"

namespace RUVU::test_panel {
namespace {

// The text without surrounding spaces and without one leading "+", which from_chars refuses.
std::string_view Digits(const std::string& text) {
    // The view points into the caller's string and is valid only as long as that string is.
    std::string_view view(text);
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front()))) view.remove_prefix(1);
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.back()))) view.remove_suffix(1);
    // The plus stays when another sign follows, so "+-5" is refused instead of being read as -5.
    if (view.size() > 1 && view.front() == '+' && view[1] != '-' && view[1] != '+') view.remove_prefix(1);
    return view;
}

constexpr double AtomsPerUnit = 10000;

std::string NotANumber(const std::string& text) { return "not a number: \"" + text + "\""; }
std::string TooLarge(const std::string& text) { return "too large: " + text; }
std::string TooFine(const std::string& text) { return "finer than 0.0001: " + text; }

// from_chars says "out of range" both for 1e400 and for 1e-400.
std::string OutOfRange(std::string_view digits, const std::string& text) {
    // strtod tells the two apart: a huge value for 1e400, zero or nearly zero for 1e-400. It needs
    // a terminated string, hence the copy.
    return std::fabs(std::strtod(std::string(digits).c_str(), nullptr)) < 1 ? TooFine(text) : TooLarge(text);
}

}  // namespace

Parsed<double> ParseAmount(const std::string& text) {
    const std::string_view digits = Digits(text);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Checked before the range, so "1e400x" is reported as not a number.
    if (digits.empty() || end != digits.data() + digits.size()) return NotANumber(text);
    if (error == std::errc::result_out_of_range) return OutOfRange(digits, text);
    if (error != std::errc{}) return NotANumber(text);
    // from_chars accepts "inf" and "nan", and a NaN would slip through the comparison below.
    if (!std::isfinite(value)) return "not a finite number: " + text;
    if (std::fabs(value) > MaxAmount) return TooLarge(text);
    return value;
}

Parsed<int64_t> ParseWhole(const std::string& text) {
    const std::string_view digits = Digits(text);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || end != digits.data() + digits.size()) return NotANumber(text);
    if (error == std::errc::result_out_of_range) return TooLarge(text);
    if (error != std::errc{}) return NotANumber(text);
    // Two comparisons instead of an absolute value, which would overflow for the lowest int64_t.
    if (value > static_cast<int64_t>(MaxAmount) || value < -static_cast<int64_t>(MaxAmount)) return TooLarge(text);
    return value;
}

std::optional<std::string> Unbookable(double amount, int64_t balanceAtoms) {
    const double atoms = amount * AtomsPerUnit;
    // The tolerance absorbs binary rounding and grows with the amount: 1.2345 gives 12345 atoms
    // and passes, while 0.00015 gives 1.5 and is refused.
    if (std::fabs(atoms - std::round(atoms)) > 1e-6 * std::fmax(1, std::fabs(atoms)) || (amount != 0 && atoms == 0))
        return TooFine(Master::Util::ToText(amount));
    // Only withdrawals are compared: on 50000 atoms, -5 takes exactly everything and passes.
    if (std::round(atoms) < 0 && -std::round(atoms) > static_cast<double>(balanceAtoms))
        return "more than the balance of " + Master::Util::ToText(static_cast<double>(balanceAtoms) / AtomsPerUnit);
    return std::nullopt;
}

}  // namespace RUVU::test_panel
