/*
 * Works out, byte by byte, where a line may or must end. libunibreak judges the whole text first;
 * LineBreaks then walks it by character, keeps the verdict on each character's last byte and
 * withdraws allowed breaks that Tailored rejects.
 */
#include "ui/LineBreak.h"

#include <algorithm>
#include <string>

#include <linebreak.h>

#include "ui/Utf8.h"

namespace ui {
namespace {

bool IsHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF);
}

// What a Korean word is made of: Hangul with the letters and digits written into it ("2개").
bool InKoreanWord(char32_t c) {
    return IsHangul(c) || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c <= 0x24F);
}

// Small kana and the prolonged sound mark: strict Japanese typesetting keeps them off a line's start.
bool JapaneseNonStarter(char32_t c) {
    static constexpr char32_t kSmallKana[] = {0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087,
                                              0x308E, 0x3095, 0x3096, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3,
                                              0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6, 0x30FC};
    return std::find(std::begin(kSmallKana), std::end(kSmallKana), c) != std::end(kSmallKana) ||
           (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF67 && c <= 0xFF70);
}

// True when no break may fall between the two characters. One side must be Hangul, so "2개" holds
// together while a pair of Latin letters is left to the library.
bool Tailored(char32_t before, char32_t after) {
    if (JapaneseNonStarter(after)) return true;
    return (IsHangul(before) || IsHangul(after)) && InKoreanWord(before) && InKoreanWord(after);
}

}  // namespace

std::vector<LineBreak> LineBreaks(std::string_view utf8, std::string_view language) {
    // The library's set-up runs once, on the first call.
    static const bool ready = (init_linebreak(), true);
    (void)ready;
    std::vector<LineBreak> out(utf8.size(), LineBreak::None);
    if (utf8.empty()) return out;
    std::vector<char> raw(utf8.size());
    // A string_view need not end in a null byte, which the C call needs.
    const std::string lang(language);
    const auto* text = reinterpret_cast<const utf8_t*>(utf8.data());
    set_linebreaks_utf8(text, utf8.size(), lang.empty() ? nullptr : lang.c_str(), raw.data());
    char32_t before = 0;
    for (size_t at = 0, bytes = 0; at < utf8.size(); at += bytes) {
        const char32_t c = Utf8Decode(utf8, at, bytes);
        // Judging a break takes the character after it, so the previous character's entry is
        // corrected one step late. Must entries stay.
        if (at > 0 && out[at - 1] == LineBreak::Allow && Tailored(before, c)) out[at - 1] = LineBreak::None;
        const size_t last = at + bytes - 1;
        if (raw[last] == LINEBREAK_MUSTBREAK) out[last] = LineBreak::Must;
        else if (raw[last] == LINEBREAK_ALLOWBREAK) out[last] = LineBreak::Allow;
        before = c;
    }
    // Holds even after a final newline, so callers have to look for '\n' themselves, as Split
    // does.
    out.back() = LineBreak::None;
    return out;
}

}  // namespace ui
