#pragma once
// A cairo drawing of a given pixel size that ends as an SDL surface. Cairo keeps premultiplied
// alpha, SDL blends straight alpha, so the pixels are converted once here rather than per draw.
#include <SDL.h>
#include <cairo.h>

namespace engine {

class Canvas {
public:
    Canvas(int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cairo() { return cr_; }
    // ARGB8888 with straight alpha; the caller frees it. nullptr when out of memory.
    SDL_Surface* ToSurface();

private:
    int w_, h_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace engine
