#pragma once
// What NetSys writes to the log of a request: never the bearer token, and never a whole body, since
// an answer can be as large as its cap.
#include <cstddef>
#include <string>

namespace KXBASE::net {

constexpr std::size_t kLoggedBytes = 200;

// `text` with every `secret` replaced by "***" (an empty secret hides nothing).
std::string Redacted(std::string text, const std::string& secret);

// Redacted, then cut to its first kLoggedBytes (on a UTF-8 character boundary), saying how many
// bytes were left out.
std::string Logged(const std::string& text, const std::string& secret);

}  // namespace KXBASE::net
