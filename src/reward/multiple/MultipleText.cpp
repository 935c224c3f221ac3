/*
 * Turns a multiplier into text with std::to_chars, whose output does not depend on the locale.
 */
#include "reward/multiple/MultipleText.h"

#include <charconv>

namespace RUVU::MultipleText {

std::string Step(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace RUVU::MultipleText
