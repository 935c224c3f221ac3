/*
 * Draws fills, shapes, images and text through an SDL renderer. Shapes, images and text lines are
 * rasterised at the pixel size they are drawn, uploaded as textures and kept in a cache per kind.
 * Their draw calls build a key, get the texture from Cached, set its colour and alpha with
 * Modulate and place it with Blit. That order matters, because Blit reads the blend mode Modulate
 * left on the texture. Plain rectangles need no texture and go straight to FillRect.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/Log.h"
#include "engine/render/Gray.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Holds for scaling, mirroring and moving only. A quarter turn has b and c set, so it fails
// although its edges still follow the axes.
bool AxisAligned(const Matrix2D& m) { return m.b == 0 && m.c == 0; }

// Every pixel fully opaque (a surface without an alpha channel always is).
bool Opaque(SDL_Surface* surface) {
    if (!surface->format->Amask) return true;
    // A surface that cannot be locked counts as not opaque, which keeps blending on.
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    const auto* row = static_cast<const Uint8*>(surface->pixels);
    const int bpp = surface->format->BytesPerPixel;
    for (int y = 0; y < surface->h && opaque; ++y, row += surface->pitch)
        for (int x = 0; x < surface->w && opaque; ++x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, row + x * bpp, static_cast<std::size_t>(bpp));
            // All alpha bits must be set: an alpha of 254 out of 255 already ends both loops.
            opaque = (pixel & surface->format->Amask) == surface->format->Amask;
        }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return opaque;
}

}  // namespace

Color SdlRenderer::Shade(Color c) const { return grayed_ ? ToGray(c) : c; }

// clips_ must hold at least one rectangle, since the innermost one is read without a check.
bool SdlRenderer::Visible(const Rect& local) const {
    if (alpha_ <= 0) return false;
    SDL_Rect bounds = PixelBounds(local);
    return SDL_HasIntersection(&bounds, &clips_.back()) == SDL_TRUE;
}

// The size in pixels along the rectangle's own axes. The sign is dropped: a width of -40 at a
// scale of 2 gives 80.
Vector2 SdlRenderer::DrawnSize(const Rect& local) const {
    return {std::abs(local.width) * toPixel_.ScaleX(), std::abs(local.height) * toPixel_.ScaleY()};
}

// May change `key`: while the size is still changing and the exact texture is missing, toStep
// swaps in a stepped size. Callers must therefore take the texture's size from the key afterwards,
// not from what they put in. The cache owns the returned texture. A failed raster or upload gives
// nullptr and caches nothing, so the next draw tries again.
template <class Key, class ToStep, class Make>
SDL_Texture* SdlRenderer::Cached(TextureCache<Key>& cache, Key& key, ToStep toStep, Make make, int& rasters) {
    bool settled = sizes_.Settled(key.Subject(), key.Sized());  // asked on every draw: it tracks what is on screen
    if (SDL_Texture* texture = cache.Find(key)) return texture;
    if (!settled) {
        Key exact = key;
        toStep(key);
        // Raised only when stepping really changed the key; a size that is its own step is already
        // exact.
        provisional_ = provisional_ || !(key == exact);
        if (SDL_Texture* texture = cache.Find(key)) return texture;
    }
    SDL_Texture* texture = Upload(make(key));
    if (!texture) return nullptr;
    ++rasters;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    cache.Add(key, texture, w, h);
    return texture;
}

// Takes ownership of `surface` and frees it on success and failure alike.
SDL_Texture* SdlRenderer::Upload(SDL_Surface* surface) {
    if (!surface) return nullptr;
    const bool opaque = Opaque(surface);
    // Opaque pixels need no alpha channel: in the target's own format a copy is a plain copy.
    if (opaque && surface->format->Amask) {
        // If the conversion fails, the original surface is uploaded instead; its pixels are just
        // as opaque.
        if (SDL_Surface* solid = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0)) {
            SDL_FreeSurface(surface);
            surface = solid;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl_, surface);
    if (!texture) {
        SDL_FreeSurface(surface);
        log::Error(std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, scaleMode_);
    // Kept on the texture: an opaque one is copied without blending, which gives the same pixels.
    static char opaqueMark;
    // Only the address counts: IsOpaque tests the user data for non-null and never reads through
    // it.
    if (opaque) SDL_SetTextureUserData(texture, &opaqueMark);
    SDL_FreeSurface(surface);
    return texture;
}

bool SdlRenderer::IsOpaque(SDL_Texture* texture) { return SDL_GetTextureUserData(texture) != nullptr; }

// These settings stay on the texture, and draws with the same key share it, so they are set anew
// before it is copied. Blending goes off only when the alpha rounds to 255 and the pixels are
// opaque: 0.999 gives 255, while 0.5 gives 128 and blends.
void SdlRenderer::Modulate(SDL_Texture* texture, Color tint) {
    Color c = Shade(tint);
    Uint8 a = Channel(c.a * alpha_);
    SDL_SetTextureColorMod(texture, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureBlendMode(texture, a == 255 && IsOpaque(texture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// `size` is the texture's own pixel size and matters only in the upright, unmirrored case, to spot
// a copy that needs no scaling.
void SdlRenderer::Blit(SDL_Texture* texture, PixelSize size, const Rect& local) {
    const Matrix2D& m = toPixel_;
    if (AxisAligned(m) && m.a > 0 && m.d > 0) {
        Vector2 p = m.Apply({local.x, local.y});
        float w = local.width * m.a, h = local.height * m.d;
        // Within half a pixel of the texture's size it is copied unscaled, the cheap copy.
        if (std::abs(w - static_cast<float>(size.w)) <= 0.5f) w = static_cast<float>(size.w);
        // With a texture 40 pixels high, 40.4 becomes 40, while 41 stays and is scaled.
        if (std::abs(h - static_cast<float>(size.h)) <= 0.5f) h = static_cast<float>(size.h);
        // The corner goes to a whole pixel, so an unscaled copy is not smeared over its
        // neighbours.
        SDL_FRect dst{std::round(p.x), std::round(p.y), w, h};
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(texture, &mode);
        // The background is told which rectangle this copy overwrites completely, or gets an empty
        // one when what lies beneath can show through.
        FillBackground(mode == SDL_BLENDMODE_NONE ? dst : SDL_FRect{});
        SDL_RenderCopyF(sdl_, texture, nullptr, &dst);
        return;
    }
    // Rotated or mirrored: the drawn rectangle turns about its centre.
    Vector2 centre = m.Apply({local.x + local.width / 2, local.y + local.height / 2});
    float w = local.width * m.ScaleX(), h = local.height * m.ScaleY();
    // SDL turns a copy about the middle of dst when given no centre, so dst is laid around the
    // transformed centre.
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    FillBackground({});
    double angle = 0;
    int flip = SDL_FLIP_NONE;
    if (AxisAligned(m)) {
        flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0);
    } else {
        angle = m.RotationDegrees();
        // A negative determinant means the matrix mirrors as well as turns: a = 0, b = 1, c = 1, d
        // = 0 gives -1. One kind of flip is enough, since a horizontal mirror equals a vertical
        // one plus half a turn.
        if (m.a * m.d - m.b * m.c < 0) flip = SDL_FLIP_VERTICAL;
    }
    SDL_RenderCopyExF(sdl_, texture, nullptr, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Fills whole pixels with no rotation, so DrawShape comes here only for an axis-aligned transform.
// An alpha below about 0.002 rounds to 0 and draws nothing.
void SdlRenderer::FillRect(const Rect& local, Color fill) {
    Color c = Shade(fill);
    Uint8 a = Channel(c.a * alpha_);
    if (a == 0) return;
    SDL_Rect r = PixelBounds(local);
    FillBackground(a == 255 ? SDL_FRect{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                                        static_cast<float>(r.h)}
                            : SDL_FRect{});
    SDL_SetRenderDrawBlendMode(sdl_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, Channel(c.r), Channel(c.g), Channel(c.b), a);
    SDL_RenderFillRect(sdl_, &r);
}

void SdlRenderer::DrawShape(const Rect& local, const ShapeStyle& style) {
    if (!Visible(local)) return;
    bool outlined = style.lineWidth > 0 && style.lineColor.a > 0;
    // A rounded rectangle without a radius is treated as a plain one, so both share the fast path
    // and the cached texture.
    bool square = style.kind == ShapeKind::Rect || (style.kind == ShapeKind::RoundedRect && style.cornerRadius <= 0);
    if (square && !outlined && AxisAligned(toPixel_)) return FillRect(local, style.fill);
    if (style.fill.a <= 0 && !outlined) return;

    ShapeKey key;
    key.kind = square ? ShapeKind::Rect : style.kind;
    Vector2 drawn = DrawnSize(local);
    key.size = Rounded(drawn);
    // A side of 0 pixels leaves nothing to rasterise.
    if (key.size.w <= 0 || key.size.h <= 0) return;
    float scale = std::min(toPixel_.ScaleX(), toPixel_.ScaleY());
    key.cornerRadius = key.kind == ShapeKind::RoundedRect ? Px(style.cornerRadius * scale) : 0;
    // An outline never thins out to nothing: a width of 1 at a scale of 0.3 is still drawn one
    // pixel wide.
    key.lineWidth = outlined ? std::max(1, Px(style.lineWidth * scale)) : 0;
    key.fill = Shade(style.fill).ToRGBA8();
    // Without an outline its colour is left at 0, so shapes that look the same get the same key.
    key.line = outlined ? Shade(style.lineColor).ToRGBA8() : 0;
    SDL_Texture* texture = Cached(
        shapes_, key, [drawn](ShapeKey& k) { k.size = StepSize(drawn); }, RasteriseShape, stats_.shapeRasters);
    if (!texture) return;
    // The colours are already in the pixels. The renderer's alpha is not in the key, so a fade
    // reuses one texture.
    Modulate(texture, Color::White());
    Blit(texture, key.size, local);
}

// A null image, or one that is not an ImageFile, draws nothing. The tint is applied by Modulate
// and stays out of the key, so differently tinted draws share a texture; graying changes the
// pixels and is part of the key.
void SdlRenderer::DrawImage(const ImagePtr& image, const Rect& local, Color tint) {
    auto* file = dynamic_cast<const ImageFile*>(image.get());
    if (!file || tint.a <= 0 || !Visible(local)) return;
    Vector2 drawn = DrawnSize(local);
    ImageKey key{file->id(), Rounded(drawn), grayed_};
    if (key.size.w <= 0 || key.size.h <= 0) return;
    auto make = [file](const ImageKey& k) {
        SDL_Surface* surface = file->Rasterise(k.size.w, k.size.h);
        if (surface && k.grayed) ToGray(surface);
        return surface;
    };
    SDL_Texture* texture = Cached(
        images_, key, [drawn](ImageKey& k) { k.size = StepSize(drawn); }, make, stats_.imageRasters);
    if (!texture) return;
    Modulate(texture, tint);
    Blit(texture, key.size, local);
}

// The text's extent is known only from its texture, so there is no Visible test here, just the one
// for alpha.
void SdlRenderer::DrawText(std::string_view utf8, Vector2 topLeft, const TextStyle& style) {
    float scale = toPixel_.ScaleY();
    int exactPx = Px(style.size * scale);
    if (utf8.empty() || exactPx <= 0 || alpha_ <= 0) return;
    TextKey key;
    key.text = utf8;
    int outline = style.outline > 0 ? std::max(1, Px(style.outline * scale)) : 0;
    key.font = {fonts_.Face(style.font), exactPx, style.bold, outline};
    if (key.font.face < 0) return;
    key.color = Shade(style.color).ToRGBA8();
    key.outlineColor = key.font.outline > 0 ? Shade(style.outlineColor).ToRGBA8() : 0;
    auto make = [this](const TextKey& k) { return RasteriseText(fonts_, k); };
    SDL_Texture* texture = Cached(
        texts_, key, [](TextKey& k) { k.font.px = StepSize(k.font.px); }, make, stats_.textRasters);
    if (!texture) return;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Design units per texture pixel; a stepped size is drawn scaled to the exact one.
    float unit = static_cast<float>(exactPx) / static_cast<float>(key.font.px) / scale;
    // The outline widens the surface on all sides, so the box moves up and left by that much and
    // the fill still starts at topLeft.
    float inset = static_cast<float>(key.font.outline) * unit;
    Modulate(texture, Color::White());
    Rect box{topLeft.x - inset, topLeft.y - inset, static_cast<float>(w) * unit, static_cast<float>(h) * unit};
    Blit(texture, {w, h}, box);
}

TextMetrics SdlRenderer::MeasureText(std::string_view utf8, const TextStyle& style) {
    // Measured at the design size, so layout does not move with the window's size.
    int px = std::max(1, Px(style.size));
    // Opened with outline 0, so an outline does not change the layout.
    TTF_Font* font = fonts_.Open({fonts_.Face(style.font), px, style.bold, 0});
    if (!font) return {};
    int w = 0, h = 0;
    // SDL_ttf needs a terminated string, which a string_view does not promise. Empty text has
    // width 0 but keeps its line height and ascent.
    if (!utf8.empty()) TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h);
    // Undoes the rounding to whole pixels: a size of 12.5 opened at 13 pixels is scaled by about
    // 0.96.
    float k = style.size / static_cast<float>(px);
    return {static_cast<float>(w) * k, static_cast<float>(TTF_FontLineSkip(font)) * k,
            static_cast<float>(TTF_FontAscent(font)) * k};
}

}  // namespace engine
