#pragma once
#include <cstdint>

#include "engine/render/Hash.h"
#include "engine/render/RasterSizes.h"

namespace engine {

// An image's rasterisation: which image, at which pixel size, in colour or grey.
struct ImageKey {
    uint64_t image = 0;
    PixelSize size;
    bool grayed = false;
    bool operator==(const ImageKey&) const = default;
    std::size_t Hash() const { return HashOf(image, size.w, size.h, grayed); }
    std::size_t Subject() const { return HashOf(image, grayed); }  // for RasterSizes
    std::size_t Sized() const { return Hash(); }
};

}  // namespace engine
