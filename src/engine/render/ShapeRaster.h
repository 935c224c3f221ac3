#pragma once
// Anti-aliased shapes drawn by cairo at their pixel size.
#include <SDL.h>

#include <cstdint>

#include "engine/Renderer.h"
#include "engine/render/RasterSizes.h"

namespace engine {

// Everything a shape's pixels depend on; colours as RGBA8, lengths in whole pixels.
struct ShapeKey {
    ShapeKind kind = ShapeKind::Rect;
    PixelSize size;
    int cornerRadius = 0;
    int lineWidth = 0;
    uint32_t fill = 0;
    uint32_t line = 0;
    bool operator==(const ShapeKey&) const = default;
    std::size_t Hash() const;
    std::size_t Subject() const;  // for RasterSizes
    std::size_t Sized() const { return Hash(); }
};

// ARGB8888 with straight alpha, freed by the caller; nullptr when out of memory. The outline lies
// inside the shape's bounds.
SDL_Surface* RasteriseShape(const ShapeKey& key);

}  // namespace engine
