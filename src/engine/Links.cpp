/*
 * Accepts an address by its scheme and the character after it, and separately makes any address
 * printable for a log line.
 */
#include "engine/Links.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts matter because tolower is undefined for a negative char, which a byte
               // above 0x7f can be.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    // Unsigned comparison lets UTF-8 bytes pass; as negative chars they would count as below the
    // space.
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; }))
        return false;
    constexpr std::array<std::string_view, 3> kSchemes{"https://", "http://", "mailto:"};
    for (std::string_view scheme : kSchemes) {
        if (!StartsWithNoCase(url, scheme)) continue;
        const std::string_view rest = url.substr(scheme.size());
        // A host (or recipient) before any path: "https:///x" and "mailto:?subject=" name nobody.
        return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
    }
    return false;
}

std::string QuotedUrl(std::string_view url) {
    constexpr std::size_t kShown = 120;
    std::string shown(url.substr(0, kShown));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < ' ' || c == 0x7f) c = '?';
    // Tests the original length: 120 bytes are shown whole, 121 get the dots.
    return "\"" + shown + (url.size() > kShown ? "...\"" : "\"");
}

}  // namespace engine
