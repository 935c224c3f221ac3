#pragma once
// Encrypted bundles: AES-256-GCM over the whole bundle file, the key being SHA-256 of the key text.
// File layout: magic "MUEPT001" (8 bytes, also the authenticated data) | nonce (12) | cipher text | tag (16).
#include <optional>
#include <string>
#include <string_view>

namespace Master::BundleCipher {

inline constexpr std::string_view kMagic = "MUEPT001";

// A fresh random nonce per call, so sealing the same bundle twice gives different files.
std::string Seal(std::string_view plain, std::string_view keyText);
// Nothing when the file is not sealed, was sealed under another key, or was changed since.
std::optional<std::string> Open(std::string_view sealed, std::string_view keyText);

}  // namespace Master::BundleCipher
