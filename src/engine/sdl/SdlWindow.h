#pragma once
// The game's desktop window: opened to fit the screen it appears on, with the game's icon, and
// switched between a window and the whole screen by the player's keys.
#include <SDL.h>

#include "engine/App.h"

namespace engine {

// Throws std::runtime_error with one line when no window can be opened.
SDL_Window* OpenGameWindow(const AppOptions& options);

// F11, or Alt+Enter, as desktop games use them.
bool IsFullscreenKey(const SDL_Keysym& key);
// The whole screen at the desktop's own resolution, or back to the window.
void ToggleFullscreen(SDL_Window* window);

}  // namespace engine
