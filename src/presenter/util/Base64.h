#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding), as stored records are written.
#include <optional>
#include <string>
#include <string_view>

namespace Master::Base64 {

std::string Encode(std::string_view bytes);
// nullopt for a text that is not padded Base64 (wrong length, a foreign character, bad padding).
std::optional<std::string> Decode(std::string_view text);

}  // namespace Master::Base64
