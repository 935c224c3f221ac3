#pragma once
// The number inputs of the test panel. Text that is not a number, or a value that is not finite or
// too large to book, is refused with the reason to show, so nothing reaches the atom conversion
// that it cannot hold.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace RUVU::test_panel {

// The largest amount, in units, the panel books or looks up: far below what the ledger's 64-bit
// atoms hold, so a balance stays representable after many bookings.
inline constexpr double MaxAmount = 1e12;

// The value, or the reason it is refused.
template <class T>
using Parsed = std::variant<T, std::string>;

// A decimal number ("12", "-0.5", "+3", "1e3"), spaces around it allowed.
Parsed<double> ParseAmount(const std::string& text);
// A whole number within the same limit.
Parsed<int64_t> ParseWhole(const std::string& text);
// Why booking `amount` units on a balance of `balanceAtoms` would not book what was typed: a part of
// the ledger's smallest step, or more taken than the balance holds (the ledger would stop at 0).
std::optional<std::string> Unbookable(double amount, int64_t balanceAtoms);

}  // namespace RUVU::test_panel
