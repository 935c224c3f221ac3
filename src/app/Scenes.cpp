/*
 * Pairs the loading and main scene names with their builders, and starts a fresh run on the
 * loading scene.
 */
#include "app/Scenes.h"

#include "app/startup/LoadingSceneUI.h"
#include "app/startup/StartupScenes.h"

namespace app {

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(kLoadingScene, BuildLoadingScene);
    scenes.Register(kMainScene, BuildMainScene);
}

std::string StartScene() { return kLoadingScene; }

}  // namespace app
