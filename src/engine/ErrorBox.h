#pragma once
// A fatal error told in a message box on the desktop, for a player who started the game from a
// launcher and never sees standard error.
#include <string>

namespace engine {

// Shows `text` in a box titled `title` and waits for the player to close it; false when no box can
// be shown (no display).
bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine
