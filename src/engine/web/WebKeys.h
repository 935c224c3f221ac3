#pragma once
// The browser's keys (KeyboardEvent.key and .location) under the names the desktop build gives them.
#include <string>

namespace engine {

// Empty for a key the game has no name for.
std::string KeyName(const std::string& domKey, unsigned long location);
// A key that types one character (text input).
bool IsTypedText(const std::string& domKey);
// A key the browser keeps for itself (F1...F12): the page lets it through.
bool IsBrowserKey(const std::string& name);

}  // namespace engine
