#pragma once
// Walking UTF-8 by characters; a malformed byte stands alone.
#include <string_view>

namespace ui {

inline size_t Utf8CharBytes(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// The character at `at`, and its length in bytes (cut short at the end of the text).
inline char32_t Utf8Decode(std::string_view s, size_t at, size_t& bytes) {
    bytes = Utf8CharBytes(static_cast<unsigned char>(s[at]));
    if (at + bytes > s.size()) bytes = 1;
    auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[at + i])); };
    switch (bytes) {
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default: return b(0);
    }
}

}  // namespace ui
