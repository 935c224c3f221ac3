/*
 * Masks the secret first and shortens second, so that a secret lying across the length limit is
 * already hidden when the cut is made.
 */
#include "frame/net_sys/LoggedText.h"

#include <string_view>

namespace KXBASE::net {
namespace {

constexpr std::string_view kHidden = "***";

}  // namespace

std::string Redacted(std::string text, const std::string& secret) {
    if (secret.empty()) return text;
    // The search resumes behind the inserted mask; otherwise a secret such as "*" would match
    // inside it forever.
    for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + kHidden.size()))
        text.replace(at, secret.size(), kHidden);
    return text;
}

std::string Logged(const std::string& text, const std::string& secret) {
    std::string shown = Redacted(text, secret);
    if (shown.size() <= kLoggedBytes) return shown;
    // A cut inside a character would leave the log line invalid UTF-8.
    std::size_t cut = kLoggedBytes;
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
    // With 250 bytes and a three-byte character starting at 199, the cut moves back from 200 to
    // 199 and 51 bytes are reported.
    const std::size_t left = shown.size() - cut;
    shown.resize(cut);
    return shown + "… (" + std::to_string(left) + " more bytes)";
}

}  // namespace KXBASE::net
