#pragma once
// The scene shown until the game's own start-up is in place: a title and a row of tiles.
#include "engine/Scene.h"

namespace app {

inline constexpr const char* kPlaceholderScene = "Placeholder";
void BuildPlaceholderScene(engine::SceneManager& scenes);

}  // namespace app
