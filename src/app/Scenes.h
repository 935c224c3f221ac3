#pragma once
// Every scene the game can load, registered by name.
#include <string>

#include "engine/Scene.h"

namespace app {

void RegisterScenes(engine::SceneManager& scenes);
// The scene a fresh start opens.
std::string StartScene();

}  // namespace app
