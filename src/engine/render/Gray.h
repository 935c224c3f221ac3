#pragma once
// Greyscale by luminance, for drawing while grayed.
#include <SDL.h>

#include "engine/Math.h"

namespace engine {

Color ToGray(Color c);
// In place; the surface is ARGB8888.
void ToGray(SDL_Surface* argb);

}  // namespace engine
