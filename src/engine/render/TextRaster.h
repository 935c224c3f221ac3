#pragma once
// One line of text rendered by SDL_ttf at its pixel size, with an optional outline behind it.
#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/render/Fonts.h"

namespace engine {

struct TextKey {
    std::string text;
    FontKey font;  // its outline is the outline width; the fill is drawn without
    uint32_t color = 0;
    uint32_t outlineColor = 0;
    bool operator==(const TextKey&) const = default;
    std::size_t Hash() const;
    // For RasterSizes: a changing text of a steady size is no animation, so the text is left out.
    std::size_t Subject() const;
    std::size_t Sized() const;
};

// ARGB8888 with straight alpha, freed by the caller; nullptr when nothing can be drawn. With an
// outline the surface grows by its width on every side, the fill staying at the outline's offset.
SDL_Surface* RasteriseText(Fonts& fonts, const TextKey& key);

}  // namespace engine
