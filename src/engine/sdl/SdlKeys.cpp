/*
 * Accepts a key name if SDL can map it to a key.
 */
#include <SDL.h>

#include "engine/Keys.h"

namespace engine {

bool IsKeyName(const std::string& name) { return SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN; }

}  // namespace engine
