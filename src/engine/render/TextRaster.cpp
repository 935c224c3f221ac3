/*
 * Renders a line of text with SDL_ttf, in one pass or two. With an outline, the wider outline text
 * is rendered as well and the fill is blended onto it. The key's hashes separate what is drawn
 * from the size it is drawn at.
 */
#include "engine/render/TextRaster.h"

#include <functional>

#include "engine/render/Hash.h"

namespace engine {
namespace {

SDL_Color ToSdl(uint32_t rgba) {
    return {static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16), static_cast<Uint8>(rgba >> 8),
            static_cast<Uint8>(rgba)};
}

// Swaps the outline width in a copy of the font key, so fill and outline can use the same TextKey.
SDL_Surface* Render(Fonts& fonts, const TextKey& key, int outline, uint32_t color) {
    FontKey fontKey = key.font;
    fontKey.outline = outline;
    TTF_Font* font = fonts.Open(fontKey);
    return font ? TTF_RenderUTF8_Blended(font, key.text.c_str(), ToSdl(color)) : nullptr;
}

}  // namespace

std::size_t TextKey::Hash() const { return HashOf(text, font.Hash(), color, outlineColor); }
std::size_t TextKey::Subject() const { return HashOf(font.face, font.bold, color, outlineColor); }
std::size_t TextKey::Sized() const { return HashOf(Subject(), font.px, font.outline); }

SDL_Surface* RasteriseText(Fonts& fonts, const TextKey& key) {
    if (key.text.empty()) return nullptr;
    SDL_Surface* fill = Render(fonts, key, 0, key.color);
    if (!fill || key.font.outline <= 0) return fill;
    SDL_Surface* outline = Render(fonts, key, key.font.outline, key.outlineColor);
    // Without the outline the plain fill is still returned.
    if (!outline) return fill;
    // An outline of 2 puts the fill at (2, 2).
    SDL_Rect at{key.font.outline, key.font.outline, fill->w, fill->h};
    SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(fill, nullptr, outline, &at);
    SDL_FreeSurface(fill);
    return outline;
}

}  // namespace engine
