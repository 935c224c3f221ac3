#pragma once
// Sound in the page build: Web Audio, clips decoded by the browser.
#include <memory>

#include "engine/Audio.h"

namespace engine {

std::unique_ptr<Audio> MakeWebAudio();

}  // namespace engine
