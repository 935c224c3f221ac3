#pragma once
// The page's canvas as the window's renderer (MakeSoftwareRenderer gives one on a canvas of its own).
#include <memory>

#include "engine/Renderer.h"

namespace engine {

std::unique_ptr<Renderer> MakePageRenderer(Vector2 designSize, Vector2 pixelSize);

}  // namespace engine
