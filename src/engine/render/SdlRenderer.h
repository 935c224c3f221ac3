#pragma once
// The renderer over an SDL renderer: a window's (owned by the caller) or a software one over a
// surface of our own. Draws map local rectangles to pixels and copy cached rasterisations.
#include <SDL.h>

#include <vector>

#include "engine/Renderer.h"
#include "engine/render/Fonts.h"
#include "engine/render/ImageKey.h"
#include "engine/render/RasterSizes.h"
#include "engine/render/RendererStats.h"
#include "engine/render/ShapeRaster.h"
#include "engine/render/TextRaster.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"

namespace engine {

class SdlRenderer final : public Renderer {
public:
    // Draws into `sdl`, which the caller keeps; with nullptr, into a surface of its own through a
    // software renderer, both remade on resize.
    SdlRenderer(SDL_Renderer* sdl, Vector2 designSize, Vector2 pixelSize);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    TextMetrics MeasureText(std::string_view utf8, const TextStyle& style) override;
    void BeginFrame(Color background) override;
    void EndFrame() override;
    Vector2 designSize() const override { return view_.design(); }
    Vector2 pixelSize() const override { return view_.pixels(); }
    void SetPixelSize(Vector2 pixels) override;
    Vector2 PixelToDesign(Vector2 pixel) const override { return view_.PixelToDesign(pixel); }
    void SetTransform(const Matrix2D& localToDesign) override;
    void SetAlpha(float alpha) override { alpha_ = alpha; }
    void SetGrayed(bool grayed) override { grayed_ = grayed; }
    void PushClip(const Rect& local) override;
    void PopClip() override;
    void DrawShape(const Rect& local, const ShapeStyle& style) override;
    void DrawImage(const ImagePtr& image, const Rect& local, Color tint) override;
    void DrawText(std::string_view utf8, Vector2 topLeft, const TextStyle& style) override;
    bool SavePNG(const std::filesystem::path& file) override;
    bool provisional() const override { return provisional_; }
    bool BeginLayer() override;
    void EndLayer() override;
    bool DrawLayer() override;

    RendererStats stats() const;

private:
    void MakeSoftwareTarget();
    // A fresh frame's state on the current SDL target: bars cleared, the background due.
    void StartDrawing();
    void DropLayer();
    void DropCaches();
    template <class F>
    void EachCache(F f) {
        f(images_);
        f(shapes_);
        f(texts_);
    }
    SDL_Rect DesignArea() const;
    void ApplyClip();
    SDL_Rect PixelBounds(const Rect& local) const;
    bool Visible(const Rect& local) const;
    Vector2 DrawnSize(const Rect& local) const;  // in pixels, unrounded
    Color Shade(Color c) const;
    void FillRect(const Rect& local, Color fill);
    SDL_Texture* Upload(SDL_Surface* surface);
    static bool IsOpaque(SDL_Texture* texture);
    void Modulate(SDL_Texture* texture, Color tint);
    void Blit(SDL_Texture* texture, PixelSize size, const Rect& local);
    // The design area's background, held back until the first draw: a first copy that covers the
    // area opaquely makes it unnecessary. `cover` is what that draw covers opaquely (may be empty).
    void FillBackground(const SDL_FRect& cover);
    // The texture for `key`, at its exact size when cached or settled, else at the step `toStep`
    // turns the key to (the key is left as used).
    template <class Key, class ToStep, class Make>
    SDL_Texture* Cached(TextureCache<Key>& cache, Key& key, ToStep toStep, Make make, int& rasters);

    SDL_Renderer* sdl_;
    SDL_Surface* surface_ = nullptr;  // the software target, when ours
    SDL_ScaleMode scaleMode_ = SDL_ScaleModeNearest;
    View view_;
    Matrix2D transform_;
    Matrix2D toPixel_;
    float alpha_ = 1;
    bool grayed_ = false;
    bool provisional_ = false;
    bool backgroundDue_ = false;
    SDL_Texture* layer_ = nullptr;
    bool inLayer_ = false;
    Color background_;
    std::vector<SDL_Rect> clips_;  // the design area first
    Fonts fonts_;
    RasterSizes sizes_;
    TextureCache<ImageKey> images_;
    TextureCache<ShapeKey> shapes_;
    TextureCache<TextKey> texts_;
    RendererStats stats_;
};

}  // namespace engine
