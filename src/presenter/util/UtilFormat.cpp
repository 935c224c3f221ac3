/*
 * Turns numbers and durations into display text: cut or rounded decimals, grouped thousands, short
 * unit forms and countdowns. The decimal formats first build text with a '.', or work on whole
 * digits, and then put in the separator from GetDotChar, which probes the locale once and keeps
 * the answer. The unit forms work on the digit string itself, so they cut digits and never round.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <iomanip>
#include <locale>

#include "presenter/util/Util.h"

namespace Master {
namespace {

// `decimals` fixed decimals (rounded by the formatter), optionally without trailing zeros, with
// the device's decimal separator.
std::string Fixed(double value, int decimals, bool trimZero) {
    // The largest double has 309 digits before the point, so there is room for about 88 decimals;
    // snprintf cuts off anything longer.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    auto dot = text.find('.');
    // No point means no decimals to trim, as with zero decimals or an infinity.
    if (dot == std::string::npos) return text;
    if (trimZero) {
        // "2.500" becomes "2.5"; "2.000" becomes "2." and then loses its point too, which is why
        // dot is checked against the length below.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    if (dot < text.size()) text[dot] = Util::GetDotChar();
    return text;
}

// The shortest text that reads back as the same value.
std::string General(double value) {
    std::string text = Util::ToText(value);
    auto dot = text.find('.');
    if (dot != std::string::npos) text[dot] = Util::GetDotChar();
    return text;
}

}  // namespace

std::string Util::NumberToString(double value, int keepCount, bool isTrimZero) {
    // A tenth of the last kept digit is added so the formatter cannot round the cut value down.
    switch (keepCount) {
        case 0: return Fixed(std::trunc(value) + 0.1, 0, false);
        case 1: return Fixed(std::trunc(value * 10) * 0.1 + 0.01, 1, isTrimZero);
        // 1.239 is cut to 123 hundredths, then 1.23 + 0.001 prints as "1.23". Without the
        // addition, a product just under a digit is still rounded by the formatter, but the margin
        // keeps it clear of the edge.
        case 2: return Fixed(std::trunc(value * 100) * 0.01 + 0.001, 2, isTrimZero);
        case 3: return Fixed(std::trunc(value * 1000) * 0.001 + 0.0001, 3, isTrimZero);
        case 4: return Fixed(std::trunc(value * 10000) * 0.0001 + 0.00001, 4, isTrimZero);
        default: break;
    }
    double scale = std::pow(10.0, keepCount);
    double cut = std::floor(value * scale) / scale + 0.1 / scale;
    return keepCount < 1 ? General(cut) : Fixed(cut, keepCount, isTrimZero);
}

char Util::GetDotChar() {
    // The result is cached for the whole run, so a later change of the global locale is not picked
    // up.
    if (!s_isCheckDotChar) {
        std::ostringstream probe;
        probe << std::fixed << std::setprecision(2) << 3.1415;
        s_dotChar = probe.str().find(',') != std::string::npos ? ',' : '.';
        s_isCheckDotChar = true;
    }
    return s_dotChar;
}

std::string Util::ToThousandsString(int64_t v) {
    if (v <= 0) return "0";
    const char separator = std::use_facet<std::numpunct<char>>(std::locale()).thousands_sep();
    std::string digits = std::to_string(v), text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever a multiple of three digits remains: 1234567 gets one before
        // the 2 and one before the 5. The grouping is fixed at three; only the character comes
        // from the locale.
        if (i && (digits.size() - i) % 3 == 0) text += separator;
        text += digits[i];
    }
    return text;
}

std::string Util::ToKMBTUnitString(int64_t v) { return ToKMBTUnitString(std::to_string(v)); }

std::string Util::ToKMBTUnitString(const std::string& numberStr) {
    const std::size_t n = numberStr.size(), g = n / 3;
    if (n < 4) return numberStr;
    // From 15 digits on, the last 12 are dropped and the unit stays "t", which also keeps g within
    // UnitList below.
    if (g >= 5) return numberStr.substr(0, n - 12) + "t";
    const char dot = GetDotChar();
    // Three leading digits are kept: "1234" gives "1.23k" and "12345" gives "12.3k". A length
    // divisible by three needs no point and takes the unit one step lower, so "123456" gives
    // "123k".
    switch (n % 3) {
        case 1: return numberStr.substr(0, 1) + dot + numberStr.substr(1, 2) + UnitList[g];
        case 2: return numberStr.substr(0, 2) + dot + numberStr.substr(2, 1) + UnitList[g];
        default: return numberStr.substr(0, 3) + UnitList[g - 1];
    }
}

std::string Util::FormatSeconds(int64_t seconds, int maxCount, int formatType) {
    const char* const* suffix = formatType == 0 ? s_timeFormatStrList : s_timeFormatStrList2;
    auto part = [](int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    std::string text;
    int count = 0;
    const int64_t days = seconds / 86400;
    // Days appear only from one full day on, while hours are written even when zero. 93784 seconds
    // with formatType 0 gives "01d02h" for maxCount 2 and "01d02h03m04s" for 4.
    if (seconds >= 86400 && maxCount >= 1) {
        text += part(days) + suffix[0];
        count = 1;
    }
    int64_t rest = seconds - days * 86400;
    if (count < maxCount) {
        text += part(rest / 3600) + suffix[1];
        ++count;
    }
    rest %= 3600;
    if (count < maxCount) {
        text += part(rest / 60) + suffix[2];
        ++count;
    }
    rest %= 60;
    if (count < maxCount) text += part(rest) + suffix[3];
    if (maxCount <= 0 && rest == 0) text = std::string("0") + suffix[3];
    return text;
}

namespace {

// round(|value| × 1000), rounding half away from zero on the value's first 15 significant digits,
// as the platform's "0.###" pattern does (so 1.2345 gives 1235, not the binary 1234.4999...).
int64_t Thousandths(double value) {
    char buffer[32];
    // One digit, the point and 14 decimals: the 15 significant digits that the rounding works on.
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    int64_t digits = std::strtoll(buffer, nullptr, 10);  // the leading digit
    for (const char* c = buffer + 2; *c != 'e'; ++c) digits = digits * 10 + (*c - '0');
    // The digits stand for |value| × 10^(14 - exponent), so multiplying by 1000 leaves a shift of
    // exponent - 11. For 1.2345 it is -11.
    int shift = std::atoi(std::strchr(buffer, 'e') + 1) - 11;  // |value| × 1000 = digits × 10^shift
    if (shift >= 0) return digits * static_cast<int64_t>(std::pow(10, shift));
    // 10^19 would not fit in int64_t, and a value this small rounds to zero anyway.
    if (shift < -18) return 0;
    int64_t unit = static_cast<int64_t>(std::pow(10, -shift));
    // For 1.2345 the quotient is 1234 and the remainder exactly half a unit, which rounds up to
    // 1235.
    return digits / unit + (digits % unit * 2 >= unit ? 1 : 0);
}

}  // namespace

std::string Util::ToThreeDecimalsString(double value) {
    int64_t n = Thousandths(value);
    // The sign depends on the rounded result, so -0.0004 gives "0" and not "-0".
    std::string text = (value < 0 && n > 0 ? "-" : "") + std::to_string(n / 1000);
    if (int64_t rest = n % 1000) {
        char decimals[8];
        // Leading zeros must survive: 1.05 leaves rest 50, written "050" and trimmed to "05".
        std::snprintf(decimals, sizeof decimals, "%03lld", static_cast<long long>(rest));
        std::string kept = decimals;
        kept.erase(kept.find_last_not_of('0') + 1);
        text += GetDotChar() + kept;
    }
    return text;
}

}  // namespace Master
