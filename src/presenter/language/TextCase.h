#pragma once
// Case and blank tests of language codes and table keys (ASCII).
#include <algorithm>
#include <cctype>
#include <string>

namespace Language {

inline bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

inline std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace Language
