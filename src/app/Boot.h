#pragma once
// What every run of the game sets up on a fresh app: the tweening package, the UI root and the
// registry of scenes.
#include "engine/App.h"

namespace app {

void Boot(engine::App& app);

}  // namespace app
