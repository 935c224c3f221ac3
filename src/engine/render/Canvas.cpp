/*
 * Owns a cairo image and its drawing context, and copies the finished drawing into a new SDL
 * surface. Cairo reports failed creation through a status, not a null pointer, so ToSurface is
 * where it shows.
 */
#include "engine/render/Canvas.h"

#include <cstdint>

namespace engine {

Canvas::Canvas(int w, int h)
    : w_(w), h_(h), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

SDL_Surface* Canvas::ToSurface() {
    cairo_surface_flush(surface_);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const unsigned char* src = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < h_; ++y) {
        auto* in = reinterpret_cast<const uint32_t*>(src + y * stride);
        auto* row = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w_; ++x) {
            uint32_t p = in[x], a = p >> 24;
            if (a == 0 || a == 255) {
                row[x] = a == 0 ? 0 : p;
                continue;
            }
            // Divides the alpha back out, rounding to nearest: a stored 64 at alpha 128 gives (64
            // * 255 + 64) / 128 = 128. Premultiplied channels do not exceed alpha, so the result
            // stays within 255.
            auto un = [a](uint32_t c) { return (c * 255 + a / 2) / a; };
            row[x] = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
        }
    }
    return out;
}

}  // namespace engine
