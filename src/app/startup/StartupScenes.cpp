/*
 * Gives each scene a single game object with a single component, LoadingSceneUI or RUVU::Game, as
 * its starting point.
 */
#include "app/startup/StartupScenes.h"

#include "app/startup/LoadingSceneUI.h"
#include "game/board/Game.h"

namespace app {

void BuildLoadingScene(engine::SceneManager& scenes) {
    scenes.CreateGameObject(kLoadingScene).AddComponent<LoadingSceneUI>();
}

void BuildMainScene(engine::SceneManager& scenes) { scenes.CreateGameObject("Game").AddComponent<RUVU::Game>(); }

}  // namespace app
