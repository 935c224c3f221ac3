// The renderer of the page build: draws on a 2D canvas, where the browser rasterises shapes, text
// (the bundled web font) and images (SVG through its own decoder, kept per drawn size on the page).
// Images are decoded while the game runs: a frame that meets one not decoded yet leaves it out and
// is provisional, so the next frame is drawn again.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/render/View.h"
#include "engine/web/PageCalls.h"
#include "engine/web/WebRenderer.h"

namespace engine {
namespace {

// The browser's image, known to the page by its handle.
class WebImage final : public Image {
public:
    WebImage(std::filesystem::path path, int handle, Vector2 size) : path_(std::move(path)), handle_(handle), size_(size) {}
    Vector2 size() const override { return size_; }
    const std::filesystem::path& path() const override { return path_; }
    // Not zero for an image from LoadImage, which treats 0 as failure.
    int handle() const { return handle_; }

private:
    std::filesystem::path path_;
    int handle_;
    Vector2 size_;
};

// The weights add up to 1, so greys and white keep their brightness while pure red becomes 0.299.
// Alpha is left alone.
Color Gray(Color c) {
    float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {y, y, y, c.a};
}

// Transform, alpha and grey are kept here as state and applied by each draw call, which hands the
// page a complete local-to-pixel matrix and finished colours. BeginFrame resets that state and
// opens the clip to the design area; EndFrame closes whatever clips are still open.
class WebRenderer final : public Renderer {
public:
    WebRenderer(int canvas, bool owned, Vector2 designSize, Vector2 pixelSize)
        : canvas_(canvas), owned_(owned), view_(designSize, pixelSize) {
        mergeup_canvas_resize(canvas_, Px(pixelSize.x), Px(pixelSize.y));
        SetTransform({});
    }
    ~WebRenderer() override {
        // The page's own canvas is not this object's to free.
        if (owned_) mergeup_canvas_free(canvas_);
    }

    TextMetrics MeasureText(std::string_view utf8, const TextStyle& style) override {
        float out[3] = {};
        // A string_view need not end in a null character, so the text is copied for the page.
        mergeup_measure(std::string(utf8).c_str(), style.size, style.bold, out);
        // Empty text has no width but keeps its line height and ascent.
        return {utf8.empty() ? 0 : out[0], out[1], out[2]};
    }

    void BeginFrame(Color background) override {
        // Clips left open would also cut the fills below, so they go first.
        UnclipAll();
        provisional_ = false;
        alpha_ = 1;
        grayed_ = false;
        SetTransform({});
        const Rect area = view_.area();
        // The black fill is needed just where the design area leaves bars: an area 600 wide at x =
        // 200 on a canvas 1000 wide leaves 200 on each side.
        if (area.x > 0 || area.y > 0 || area.width < view_.pixels().x || area.height < view_.pixels().y)
            mergeup_fill(canvas_, Color::Black().ToRGBA8(), 0, 0, view_.pixels().x, view_.pixels().y);
        mergeup_clip(canvas_, area.x, area.y, area.width, area.height);
        ++clips_;
        mergeup_fill(canvas_, background.ToRGBA8(), area.x, area.y, area.width, area.height);
    }
    void EndFrame() override { UnclipAll(); }

    Vector2 designSize() const override { return view_.design(); }
    Vector2 pixelSize() const override { return view_.pixels(); }
    void SetPixelSize(Vector2 pixels) override {
        view_ = View(view_.design(), pixels);
        mergeup_canvas_resize(canvas_, Px(pixels.x), Px(pixels.y));
        // toPixel_ was built from the old view, so it is computed again from the kept local
        // transform.
        SetTransform(local_);
    }
    Vector2 PixelToDesign(Vector2 pixel) const override { return view_.PixelToDesign(pixel); }

    void SetTransform(const Matrix2D& localToDesign) override {
        local_ = localToDesign;
        // The local transform applies first, then the fit of the design to the canvas.
        toPixel_ = view_.designToPixel() * localToDesign;
    }
    void SetAlpha(float alpha) override { alpha_ = alpha; }
    void SetGrayed(bool grayed) override { grayed_ = grayed; }
    void PushClip(const Rect& local) override {
        // Clips are upright rectangles, so a rotated one widens to its bounds.
        const Rect r = PixelBounds(local);
        mergeup_clip(canvas_, r.x, r.y, r.width, r.height);
        ++clips_;
    }
    void PopClip() override {
        // The frame's own clip to the design area stays.
        if (clips_ <= 1) return;
        mergeup_unclip(canvas_);
        --clips_;
    }

    void DrawShape(const Rect& local, const ShapeStyle& style) override {
        if (alpha_ <= 0) return;
        const bool outlined = style.lineWidth > 0 && style.lineColor.a > 0;
        // A shape with neither a visible fill nor a visible outline never reaches the page.
        if (style.fill.a <= 0 && !outlined) return;
        const Matrix2D& m = toPixel_;
        mergeup_shape(canvas_, static_cast<int>(style.kind), m.a, m.b, m.c, m.d, m.tx, m.ty, local.x, local.y,
                      local.width, local.height, style.cornerRadius, Shade(style.fill),
                      outlined ? style.lineWidth : 0, outlined ? Shade(style.lineColor) : 0);
    }
    void DrawImage(const ImagePtr& image, const Rect& local, Color tint) override {
        // The cast gives null for an empty pointer and for an image of another class; both are
        // skipped.
        auto* web = dynamic_cast<const WebImage*>(image.get());
        if (!web || tint.a <= 0 || alpha_ <= 0) return;
        // The size on the canvas in whole pixels: 50 units at a scale of 2.5 ask for 125. The sign
        // is dropped here, while the rectangle itself is passed on unchanged.
        const int w = Px(std::abs(local.width) * toPixel_.ScaleX()), h = Px(std::abs(local.height) * toPixel_.ScaleY());
        if (w <= 0 || h <= 0) return;
        const Matrix2D& m = toPixel_;
        // Colour and opacity travel apart: the tint goes opaque, and its alpha is multiplied by
        // the state's, so 0.5 and 0.5 draw at 0.25.
        const uint32_t rgb = Color{tint.r, tint.g, tint.b, 1}.ToRGBA8();
        if (!mergeup_image(canvas_, web->handle(), m.a, m.b, m.c, m.d, m.tx, m.ty, local.x, local.y, local.width,
                           local.height, w, h, grayed_, rgb, tint.a * alpha_))
            provisional_ = true;
    }
    void DrawText(std::string_view utf8, Vector2 topLeft, const TextStyle& style) override {
        if (utf8.empty() || style.size <= 0 || alpha_ <= 0) return;
        const std::string text(utf8);
        const float ascent = MeasureText(text, style).ascent;
        const Matrix2D& m = toPixel_;
        // The page is given the baseline, not the top: a top of 100 with an ascent of 18 draws at
        // 118.
        mergeup_text(canvas_, text.c_str(), m.a, m.b, m.c, m.d, m.tx, m.ty, topLeft.x, topLeft.y + ascent,
                     style.size, style.bold, Shade(style.color), style.outline,
                     style.outline > 0 ? Shade(style.outlineColor) : 0);
    }

    bool SavePNG(const std::filesystem::path& file) override { return mergeup_save_png(canvas_, file.c_str()) != 0; }
    bool provisional() const override { return provisional_; }

private:
    static int Px(float v) { return static_cast<int>(std::lround(v)); }

    // The colour as drawn: greyed and faded by the state.
    uint32_t Shade(Color c) const {
        Color shaded = grayed_ ? Gray(c) : c;
        shaded.a *= alpha_;
        return shaded.ToRGBA8();
    }

    // The local rectangle's axis-aligned bounds in whole pixels.
    Rect PixelBounds(const Rect& local) const {
        // Under rotation any corner can be the outermost, so all four are mapped.
        const Vector2 corners[] = {toPixel_.Apply({local.x, local.y}),
                                   toPixel_.Apply({local.x + local.width, local.y}),
                                   toPixel_.Apply({local.x, local.y + local.height}),
                                   toPixel_.Apply({local.x + local.width, local.y + local.height})};
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const Vector2& p : corners) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        // The edges are rounded, not the size, so clips that share an edge meet without a gap.
        // From 10.4 to 20.6 gives 10 to 21, a width of 11, where rounding 10.2 would give 10.
        const float left = std::round(x0), top = std::round(y0);
        return {left, top, std::round(x1) - left, std::round(y1) - top};
    }

    void UnclipAll() {
        for (; clips_ > 0; --clips_) mergeup_unclip(canvas_);
    }

    int canvas_;
    bool owned_;
    View view_;
    // toPixel_ is derived from local_ and view_, and must be rebuilt when either changes.
    Matrix2D local_, toPixel_;
    float alpha_ = 1;
    bool grayed_ = false;
    bool provisional_ = false;  // an image of the last frame was not decoded yet
    // Clips now open on the canvas, the frame's own included.
    int clips_ = 0;
};

}  // namespace

// Returns null, after logging, when the page gives no handle. The path is normalised first, so
// "a/../b.svg" and "b.svg" reach the page under one name.
ImagePtr LoadImage(const std::filesystem::path& file) {
    float size[2] = {};
    const std::filesystem::path path = file.lexically_normal();
    const int handle = mergeup_image_open(path.c_str(), size);
    if (!handle) {
        log::Error("cannot load image " + file.string() + ": the page could not read its size");
        return nullptr;
    }
    return std::make_shared<WebImage>(path, handle, Vector2{size[0], size[1]});
}

// The page reads no bundles, so a package's bytes are those of its folder's file, which the page
// knows by name.
ImagePtr LoadImage(const std::filesystem::path& name, std::string_view) { return LoadImage(name); }

std::unique_ptr<Renderer> MakePageRenderer(Vector2 designSize, Vector2 pixelSize) {
    return std::make_unique<WebRenderer>(mergeup_canvas_page(), false, designSize, pixelSize);
}

// The canvas starts at 1 x 1 because the constructor resizes it at once; it is owned, so it is
// freed with the renderer.
std::unique_ptr<Renderer> MakeSoftwareRenderer(Vector2 designSize, Vector2 pixelSize) {
    return std::make_unique<WebRenderer>(mergeup_canvas_create(1, 1), true, designSize, pixelSize);
}

}  // namespace engine
