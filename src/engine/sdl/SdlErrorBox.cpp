#include <SDL.h>

#include "engine/ErrorBox.h"

namespace engine {

// SDL shows the box without its video being started (the game may stop before its window opens).
bool ShowErrorBox(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace engine
