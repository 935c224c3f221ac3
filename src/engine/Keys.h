#pragma once
// Key names as the game sees them: SDL's names ("Escape", "Space", "1", "Return", "Backspace").
#include <string>

namespace engine {

// Whether the platform can deliver a key of this name.
bool IsKeyName(const std::string& name);

}  // namespace engine
