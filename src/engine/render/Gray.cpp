/*
 * Turns a colour or a whole surface grey by weighting red, green and blue into one luminance,
 * leaving alpha as it was.
 */
#include "engine/render/Gray.h"

#include <cstdint>

namespace engine {

Color ToGray(Color c) {
    float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {y, y, y, c.a};
}

void ToGray(SDL_Surface* argb) {
    for (int y = 0; y < argb->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            uint32_t p = row[x];
            // Integer weights of 0.299, 0.587, 0.114 out of 1024.
            uint32_t l = (306 * ((p >> 16) & 0xFF) + 601 * ((p >> 8) & 0xFF) + 117 * (p & 0xFF) + 512) >> 10;
            // The weights add up to 1024, so white gives (255 * 1024 + 512) >> 10 = 255 and `l`
            // fits its byte.
            row[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
        }
    }
}

}  // namespace engine
