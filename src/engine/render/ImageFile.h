#pragma once
// An image file kept in its source form (parsed SVG or decoded PNG) so it can be rasterised
// sharply at whatever size it is drawn.
#include <SDL.h>

#include <cstdint>

#include "engine/Renderer.h"

namespace engine {

class ImageFile : public Image {
public:
    // Distinguishes images in cache keys even when one is freed and another takes its address.
    uint64_t id() const { return id_; }
    // The image stretched to w x h: ARGB8888, straight alpha, freed by the caller; nullptr on failure.
    virtual SDL_Surface* Rasterise(int w, int h) const = 0;

protected:
    ImageFile();

private:
    uint64_t id_;
};

}  // namespace engine
