// Local money from ledger atoms in whole numbers: doubles hold 8.065 a hair below itself, and a cut
// then loses the last digit the player was paid.
#include <algorithm>
#include <cmath>

#include "presenter/util/Util.h"
#include "reward/currency/Currency.h"

namespace Reward {
namespace {

__extension__ typedef __int128 Wide;  // 64 bits of atoms times a rate in millionths

constexpr int AtomDigits = 4;  // 10,000 atoms to a unit
constexpr int RateDigits = 6;  // every rate is a short decimal, so millionths hold it exactly

Wide Pow10(int n) {
    Wide p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

std::string Digits(Wide v) {
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v > 0);
    return text;
}

// The amount in steps of 10^-keep, cut toward zero up to four decimals and down beyond, as
// Util::NumberToString cuts.
Wide LocalSteps(int64_t atoms, double rate, int keep) {
    const Wide scaled = static_cast<Wide>(atoms) * static_cast<Wide>(std::llround(rate * static_cast<double>(Pow10(RateDigits)))) * Pow10(keep);
    const Wide divisor = Pow10(AtomDigits + RateDigits);
    Wide steps = scaled / divisor;
    if (keep > 4 && scaled < 0 && scaled % divisor != 0) --steps;
    return steps;
}

}  // namespace

std::string Currency::AtomsToLocalText(int64_t atoms, int keep, bool trim) {
    keep = std::max(keep, 0);
    const Wide steps = LocalSteps(atoms, GetCurrency().ExchangeRate, keep);
    std::string digits = Digits(steps < 0 ? -steps : steps);
    const auto kept = static_cast<std::size_t>(keep);
    if (digits.size() <= kept) digits.insert(0, kept + 1 - digits.size(), '0');
    const std::string whole = digits.substr(0, digits.size() - kept);
    std::string decimals = digits.substr(digits.size() - kept);
    if (trim) decimals.erase(decimals.find_last_not_of('0') + 1);
    return (steps < 0 ? "-" : "") + whole +
           (decimals.empty() ? "" : std::string(1, Master::Util::GetDotChar()) + decimals);
}

}  // namespace Reward
