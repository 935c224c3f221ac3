#pragma once
// Addresses the game hands to the system's browser. They come from configuration a remote party can
// steer, so only web pages and mail are opened: a file, a script or another program's scheme is not.
#include <string>
#include <string_view>

namespace engine {

// An absolute http or https address with a host, or a mailto address with a recipient, with no
// space or control character in it.
bool IsOpenableUrl(std::string_view url);

// The address as a log line shows it: cut short, so an address of any length stays one line.
std::string QuotedUrl(std::string_view url);

}  // namespace engine
