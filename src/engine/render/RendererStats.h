#pragma once
// What a renderer has rasterised and keeps cached, for tests and benchmarks.
#include <cstddef>

#include "engine/Renderer.h"

namespace engine {

struct RendererStats {
    int imageRasters = 0;  // since the renderer was made
    int shapeRasters = 0;
    int textRasters = 0;
    std::size_t textures = 0;  // cached now
    std::size_t textureBytes = 0;
};

// Zeros for a renderer not made by MakeSdlRenderer or MakeSoftwareRenderer.
RendererStats StatsOf(const Renderer& renderer);

}  // namespace engine
