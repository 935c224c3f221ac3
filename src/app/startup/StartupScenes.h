#pragma once
// The two scenes of the game: loading first, then the board screen.
#include "engine/Scene.h"

namespace app {

void BuildLoadingScene(engine::SceneManager& scenes);
void BuildMainScene(engine::SceneManager& scenes);

}  // namespace app
