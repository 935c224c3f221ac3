#include "app/Scenes.h"

#include "app/PlaceholderScene.h"

namespace app {

void RegisterScenes(engine::SceneManager& scenes) { scenes.Register(kPlaceholderScene, BuildPlaceholderScene); }

std::string StartScene() { return kPlaceholderScene; }

}  // namespace app
