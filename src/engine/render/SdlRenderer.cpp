#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>


namespace engine {
namespace {

// The caches' budgets in bytes, the same at every window size: a big window's screen is no more to
// keep than a small one's, and budgets counted in screens made a 1080 x 1920 window hold four times
// the memory for the same pictures. Enough for what a playing screen and its dialogs show at that
// size (BM_FramePlaying: below 8 MB the board's shapes are made again every frame), while what
// scrolls past (a rolling counter's values) soon drops out.
constexpr std::size_t kMegabyte = 1024 * 1024;
constexpr std::size_t kImageBytes = 12 * kMegabyte, kShapeBytes = 8 * kMegabyte, kTextBytes = 4 * kMegabyte;
// Two seconds of frames at 60 a second: a dialog reopened soon after finds its pictures still made.
constexpr std::uint64_t kMaxAgeFrames = 120;

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    // Rectangles that do not meet give an empty one, not the negative width or height SDL may
    // leave in `out`. Clips pushed inside it then stay empty too.
    if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
    return out;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* sdl, Vector2 designSize, Vector2 pixelSize)
    : sdl_(sdl),
      view_(designSize, pixelSize),
      images_(kImageBytes, kMaxAgeFrames),
      shapes_(kShapeBytes, kMaxAgeFrames),
      texts_(kTextBytes, kMaxAgeFrames) {
    if (!sdl_) MakeSoftwareTarget();
    SDL_RendererInfo info{};
    // Software scaling is only ever slight (between size steps): nearest is much cheaper there.
    if (SDL_GetRendererInfo(sdl_, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE))
        scaleMode_ = SDL_ScaleModeLinear;
    SetTransform({});
    clips_ = {DesignArea()};
}

SdlRenderer::~SdlRenderer() {
    DropCaches();
    // The layer belongs to the SDL renderer, so it goes before the renderer does. A caller's own
    // renderer therefore has to outlive this object.
    DropLayer();
    if (surface_) {
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
}

void SdlRenderer::MakeSoftwareTarget() {
    int w = std::max(1, Px(view_.pixels().x)), h = std::max(1, Px(view_.pixels().y));
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    sdl_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!sdl_) throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
}

void SdlRenderer::DropCaches() {
    EachCache([](auto& cache) { cache.Clear(); });
    sizes_.Reset();
}

void SdlRenderer::SetPixelSize(Vector2 pixels) {
    if (pixels == view_.pixels()) return;
    DropCaches();  // every rasterisation was made for the old scale
    DropLayer();
    view_ = View(view_.design(), pixels);
    if (surface_) {
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
        MakeSoftwareTarget();
    }
    SetTransform(transform_);
    clips_ = {DesignArea()};
    ApplyClip();
}

void SdlRenderer::BeginFrame(Color background) {
    // Only a new frame moves the size history on. BeginLayer calls StartDrawing directly, so a
    // layer counts as part of the frame around it.
    sizes_.BeginFrame();
    provisional_ = false;
    background_ = background;
    StartDrawing();
}

void SdlRenderer::StartDrawing() {
    SetTransform({});
    alpha_ = 1;
    grayed_ = false;
    clips_ = {DesignArea()};
    SDL_RenderSetClipRect(sdl_, nullptr);
    // The bars only when the design area leaves any: the area itself is filled over anyway.
    const SDL_Rect& area = clips_.front();
    if (area.x > 0 || area.y > 0 || area.w < Px(view_.pixels().x) || area.h < Px(view_.pixels().y)) {
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
    }
    backgroundDue_ = true;
    ApplyClip();
}

bool SdlRenderer::BeginLayer() {
    if (!layer_) {
        // Made on first use and kept for later layers until DropLayer. On failure false is
        // returned with the render target unchanged.
        layer_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                   std::max(1, Px(view_.pixels().x)), std::max(1, Px(view_.pixels().y)));
        if (!layer_) return false;
        // Without blending, DrawLayer's copy replaces what is on the target.
        SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(sdl_, layer_) != 0) return false;
    inLayer_ = true;
    EachCache([](auto& cache) { cache.BeginLayer(); });
    StartDrawing();
    return true;
}

void SdlRenderer::EndLayer() {
    if (!inLayer_) return;
    // Has to happen while the layer is still the target: if nothing was drawn, the texture would
    // otherwise keep its earlier contents.
    FillBackground({});
    SDL_SetRenderTarget(sdl_, nullptr);
    inLayer_ = false;
    EachCache([](auto& cache) { cache.EndLayer(); });
    // Back to the target as BeginFrame left it: its bars are drawn, its background still due.
    SetTransform({});
    alpha_ = 1;
    grayed_ = false;
    clips_ = {DesignArea()};
    backgroundDue_ = true;
    ApplyClip();
}

bool SdlRenderer::DrawLayer() {
    // Refused while the layer is being drawn, as a texture cannot be copied onto itself.
    if (!layer_ || inLayer_) return false;
    // The layer brings its own bars and background. Left due, the background would be filled
    // later, over the copy.
    backgroundDue_ = false;
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_RenderCopy(sdl_, layer_, nullptr, nullptr);
    ApplyClip();
    return true;
}

void SdlRenderer::DropLayer() {
    if (layer_) SDL_DestroyTexture(layer_);
    layer_ = nullptr;
}

void SdlRenderer::FillBackground(const SDL_FRect& cover) {
    if (!backgroundDue_) return;
    // Cleared before filling, so the background is settled once, whether it is painted or found
    // unnecessary.
    backgroundDue_ = false;
    const SDL_Rect& area = clips_.front();
    bool unclipped = clips_.back().x == area.x && clips_.back().y == area.y && clips_.back().w == area.w &&
                     clips_.back().h == area.h;
    // With an area of 0, 0, 800 x 600, a cover of the same size skips the fill, while one only 599
    // high does not. Under a narrower clip the draw cannot reach the whole area, so the fill is
    // needed whatever the cover.
    if (unclipped && cover.x <= static_cast<float>(area.x) && cover.y <= static_cast<float>(area.y) &&
        cover.x + cover.w >= static_cast<float>(area.x + area.w) && cover.y + cover.h >= static_cast<float>(area.y + area.h))
        return;
    uint32_t c = background_.ToRGBA8();
    // The whole area needs its background even when the first draw is clipped, so the clip is
    // lifted here and put back after the fill.
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, c >> 24, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
    SDL_RenderFillRect(sdl_, &area);
    ApplyClip();
}

void SdlRenderer::EndFrame() {
    FillBackground({});
    // Drops clips left open by unmatched pushes, keeping the design area.
    clips_.resize(1);
    ApplyClip();
    // SDL may queue draw calls; this carries them out now, so that the surface holds the finished
    // frame.
    SDL_RenderFlush(sdl_);
    EachCache([](auto& cache) { cache.EndFrame(); });
}

void SdlRenderer::SetTransform(const Matrix2D& localToDesign) {
    transform_ = localToDesign;
    // The local transform applies first, then the mapping from design to pixels.
    toPixel_ = view_.designToPixel() * transform_;
}

SDL_Rect SdlRenderer::DesignArea() const {
    Rect a = view_.area();
    return {Px(a.x), Px(a.y), Px(a.width), Px(a.height)};
}

// Gives the upright box around all four corners, so a rotated rectangle yields bounds larger than
// itself.
SDL_Rect SdlRenderer::PixelBounds(const Rect& local) const {
    Vector2 corners[] = {toPixel_.Apply({local.x, local.y}), toPixel_.Apply({local.x + local.width, local.y}),
                         toPixel_.Apply({local.x, local.y + local.height}),
                         toPixel_.Apply({local.x + local.width, local.y + local.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (Vector2 p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // Edges are rounded, not the width, so neighbours meet without a gap: 0 to 10.4 and 10.4 to
    // 20.8 become 0 to 10 and 10 to 21.
    return {Px(x0), Px(y0), Px(x1) - Px(x0), Px(y1) - Px(y0)};
}

void SdlRenderer::PushClip(const Rect& local) {
    // Fixed in pixels under the transform in force now; a later SetTransform does not move it.
    clips_.push_back(Intersect(PixelBounds(local), clips_.back()));
    ApplyClip();
}

void SdlRenderer::PopClip() {
    // The design area stays, however many pops come.
    if (clips_.size() > 1) clips_.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() { SDL_RenderSetClipRect(sdl_, &clips_.back()); }

bool SdlRenderer::SavePNG(const std::filesystem::path& file) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    // Each step runs only if the one before it succeeded, so a null `out` is never read.
    bool ok = out && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGB24, out->pixels, out->pitch) == 0 &&
              IMG_SavePNG(out, file.c_str()) == 0;
    SDL_FreeSurface(out);
    return ok;
}

RendererStats SdlRenderer::stats() const {
    RendererStats s = stats_;
    // Raster counts accumulate in stats_, while the cache figures are taken at the time of the
    // call.
    s.textures = images_.size() + shapes_.size() + texts_.size();
    s.textureBytes = images_.bytes() + shapes_.bytes() + texts_.bytes();
    return s;
}

RendererStats StatsOf(const Renderer& renderer) {
    auto* ours = dynamic_cast<const SdlRenderer*>(&renderer);
    return ours ? ours->stats() : RendererStats{};
}

std::unique_ptr<Renderer> MakeSdlRenderer(SDL_Renderer* sdl, Vector2 designSize, Vector2 pixelSize) {
    return std::make_unique<SdlRenderer>(sdl, designSize, pixelSize);
}

std::unique_ptr<Renderer> MakeSoftwareRenderer(Vector2 designSize, Vector2 pixelSize) {
    return std::make_unique<SdlRenderer>(nullptr, designSize, pixelSize);
}

}  // namespace engine
