#pragma once
// Drawing in design space. Every coordinate handed to the renderer is in design units (the UI root's
// 1080 x 1920 space), mapped through the current object transform and then the view transform
// (letterboxing into the target's pixels). Images, shapes and text are rasterised once at the pixel
// size they are drawn at and cached, so a frame of unchanged objects only copies textures.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// An image file (SVG or PNG) known by its natural size; pixels are made per drawn size.
class Image {
public:
    virtual ~Image() = default;
    virtual Vector2 size() const = 0;  // SVG: its width/height (or viewBox); PNG: pixels
    virtual const std::filesystem::path& path() const = 0;
};
using ImagePtr = std::shared_ptr<Image>;

// Loads an image file (.svg or .png) without any renderer, so packages know image sizes headless;
// any renderer can draw it. nullptr (and one error line naming the file) when it cannot be read.
ImagePtr LoadImage(const std::filesystem::path& file);
// The same from the bytes of a file; `name` gives the kind by its extension and names it in the line.
ImagePtr LoadImage(const std::filesystem::path& name, std::string_view bytes);

enum class ShapeKind { Rect, RoundedRect, Ellipse };

struct ShapeStyle {
    ShapeKind kind = ShapeKind::Rect;
    Color fill = Color::White();
    float lineWidth = 0;          // design units; 0 = no outline
    Color lineColor = Color::Black();
    float cornerRadius = 0;       // RoundedRect only
    bool operator==(const ShapeStyle&) const = default;
};

struct TextStyle {
    std::string font;             // fontconfig family; empty = the default CJK-capable font
    float size = 24;              // design units (pixel height of the em at scale 1)
    Color color = Color::Black();
    bool bold = false;
    float outline = 0;            // design units; 0 = none
    Color outlineColor = Color::Black();
    bool operator==(const TextStyle&) const = default;
};

struct TextMetrics {
    float width = 0;              // advance width of the run
    float lineHeight = 0;         // recommended distance between baselines
    float ascent = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Measures one line of UTF-8 text (no line breaks).
    virtual TextMetrics MeasureText(std::string_view utf8, const TextStyle& style) = 0;

    // Frame: clear the target (letterbox bars black, the design area `background`).
    virtual void BeginFrame(Color background) = 0;
    virtual void EndFrame() = 0;

    // Target geometry: pixels of the target and the design rectangle fitted into it.
    virtual Vector2 designSize() const = 0;
    virtual Vector2 pixelSize() const = 0;
    virtual void SetPixelSize(Vector2 pixels) = 0;   // window resized
    // Window pixel to design coordinates (for input), using the letterbox fit.
    virtual Vector2 PixelToDesign(Vector2 pixel) const = 0;

    // State for the following draws.
    virtual void SetTransform(const Matrix2D& localToDesign) = 0;
    virtual void SetAlpha(float alpha) = 0;           // multiplies every colour's alpha
    virtual void SetGrayed(bool grayed) = 0;          // draw in greyscale
    // Clip to a rectangle given in local coordinates of the current transform (its axis-aligned
    // bounds in design space); clips nest by intersection.
    virtual void PushClip(const Rect& local) = 0;
    virtual void PopClip() = 0;

    // Draw calls in local coordinates of the current transform.
    virtual void DrawShape(const Rect& local, const ShapeStyle& style) = 0;
    virtual void DrawImage(const ImagePtr& image, const Rect& local, Color tint) = 0;
    // One line of text with its top-left corner at `topLeft` (the line box's top).
    virtual void DrawText(std::string_view utf8, Vector2 topLeft, const TextStyle& style) = 0;

    // Copies the target's pixels out as a PNG file. False with an error line on failure.
    virtual bool SavePNG(const std::filesystem::path& file) = 0;
    // Whether the last frame drew something from a provisional rasterisation (a size still changing,
    // or an image the page has not decoded yet), which the same draws in the next frame replace by
    // the exact one.
    virtual bool provisional() const { return false; }

    // The layer: a picture of a frame's first draws kept by the renderer, so later frames that start
    // with the same draws copy it instead. After BeginFrame, BeginLayer sends the draws that follow
    // into the layer as the start of a fresh frame (false: no layer here); EndLayer sends them back
    // to the target. DrawLayer copies the layer over the whole target; false when there is none (or it
    // was dropped with a resize).
    virtual bool BeginLayer() { return false; }
    virtual void EndLayer() {}
    virtual bool DrawLayer() { return false; }
};

// Renderer over an SDL renderer owned by the caller (a window's accelerated renderer).
std::unique_ptr<Renderer> MakeSdlRenderer(SDL_Renderer* sdl, Vector2 designSize, Vector2 pixelSize);
// Software renderer over its own surface of the given pixel size (headless, screenshots, benchmarks).
std::unique_ptr<Renderer> MakeSoftwareRenderer(Vector2 designSize, Vector2 pixelSize);

}  // namespace engine
