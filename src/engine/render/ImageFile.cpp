/*
 * Turns SVG or PNG bytes into an image that can be drawn again at other pixel sizes. LoadImage
 * picks a loader by file extension; the loader checks the declared size, then hands the parsed
 * handle or the premultiplied pixels to an image object, which owns them until it is destroyed.
 * Rasterise later scales that source onto a fresh Canvas and returns its surface. A load that
 * fails is logged with the file's name and gives nullptr.
 */
#include "engine/render/ImageFile.h"

#include <SDL_image.h>
#include <librsvg/rsvg.h>

#include <atomic>
#include <cctype>
#include <climits>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/ImageLimits.h"

namespace engine {
namespace {

// Starts at 1, so no image gets 0, the default in ImageKey. Atomic, so images created on different
// threads still get distinct ids.
std::atomic<uint64_t> g_nextId{1};

class SvgImage final : public ImageFile {
public:
    SvgImage(std::filesystem::path path, RsvgHandle* handle, Vector2 size)
        : path_(std::move(path)), handle_(handle), size_(size) {}
    ~SvgImage() override { g_object_unref(handle_); }

    Vector2 size() const override { return size_; }
    const std::filesystem::path& path() const override { return path_; }

    SDL_Surface* Rasterise(int w, int h) const override {
        Canvas canvas(w, h);
        // Stretch to the drawn rectangle rather than letting librsvg keep the aspect ratio.
        cairo_scale(canvas.cairo(), w / size_.x, h / size_.y);
        // The viewport is in the image's own units, which the scale above maps to w x h: a 100 x
        // 50 image drawn at 200 x 200 is scaled by 2 across and 4 down.
        RsvgRectangle viewport{0, 0, size_.x, size_.y};
        GError* error = nullptr;
        if (!rsvg_handle_render_document(handle_, canvas.cairo(), &viewport, &error)) {
            log::Error("cannot draw image " + path_.string() + ": " + (error ? error->message : "unknown error"));
            if (error) g_error_free(error);
        }
        return canvas.ToSurface();
    }

private:
    std::filesystem::path path_;
    RsvgHandle* handle_;
    Vector2 size_;
};

class PngImage final : public ImageFile {
public:
    PngImage(std::filesystem::path path, cairo_surface_t* pixels)
        : path_(std::move(path)), pixels_(pixels) {}
    ~PngImage() override { cairo_surface_destroy(pixels_); }

    Vector2 size() const override {
        return {static_cast<float>(cairo_image_surface_get_width(pixels_)),
                static_cast<float>(cairo_image_surface_get_height(pixels_))};
    }
    const std::filesystem::path& path() const override { return path_; }

    SDL_Surface* Rasterise(int w, int h) const override {
        Canvas canvas(w, h);
        Vector2 natural = size();
        cairo_scale(canvas.cairo(), w / natural.x, h / natural.y);
        // Cairo ties a source to the scale in force when it is set, so the scaling comes first.
        // Filter and extend belong to the pattern made here and are set after it, before the
        // paint.
        cairo_set_source_surface(canvas.cairo(), pixels_, 0, 0);
        cairo_pattern_t* source = cairo_get_source(canvas.cairo());
        cairo_pattern_set_filter(source, CAIRO_FILTER_GOOD);
        // Filtering reaches past the edges: repeat the border instead of fading into transparency.
        cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
        cairo_paint(canvas.cairo());
        return canvas.ToSurface();
    }

private:
    std::filesystem::path path_;
    cairo_surface_t* pixels_;  // premultiplied, as cairo scales it
};

// Width and height in pixels, else the viewBox; nothing when the file states neither.
std::optional<DeclaredSize> SvgSize(RsvgHandle* handle) {
    double w = 0, h = 0;
    // Both sides must be above zero because Rasterise divides by them. A size given in percentages
    // has no pixel value, so it falls through to the viewBox.
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) && w > 0 && h > 0) return DeclaredSize{w, h};
    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) return DeclaredSize{viewBox.width, viewBox.height};
    return std::nullopt;
}

ImagePtr LoadSvg(const std::filesystem::path& file, std::string_view bytes) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error);
    if (!handle) {
        log::Error("cannot load image " + file.string() + ": " + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
        return nullptr;
    }
    auto size = SvgSize(handle);
    const std::optional<std::string> problem = size ? SizeProblem(*size) : "no width, height or viewBox";
    if (problem) {
        log::Error("cannot load image " + file.string() + ": " + *problem);
        // No SvgImage owns the handle yet, so it is released here.
        g_object_unref(handle);
        return nullptr;
    }
    return std::make_shared<SvgImage>(file, handle,
                                      Vector2{static_cast<float>(size->width), static_cast<float>(size->height)});
}

// Decoded by SDL_image, premultiplied into a cairo surface for filtered scaling.
cairo_surface_t* PremultipliedCopy(SDL_Surface* argb) {
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h);
    unsigned char* data = cairo_image_surface_get_data(out);
    int stride = cairo_image_surface_get_stride(out);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch and stride, in bytes, since either surface may pad its rows
        // beyond the width.
        auto* in = reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(argb->pixels) + y * argb->pitch);
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < argb->w; ++x) {
            uint32_t p = in[x], a = p >> 24;
            // Adding 127 rounds to the nearest value: with a = 128, a channel of 255 gives 32767 /
            // 255 = 128, so a full channel equals its alpha and never exceeds it, as premultiplied
            // pixels require.
            auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (pre((p >> 16) & 0xFF) << 16) | (pre((p >> 8) & 0xFF) << 8) | pre(p & 0xFF);
        }
    }
    // Cairo has to be told that its pixels were written directly before it uses the surface again.
    cairo_surface_mark_dirty(out);
    return out;
}

// Why the bytes are not a PNG this loader decodes; nothing when they are.
std::optional<std::string> PngProblem(std::string_view bytes) {
    // Only the header is read, so an oversized picture is turned down before memory is taken for
    // its pixels.
    auto size = PngDeclaredSize(bytes);
    return size ? SizeProblem(*size) : "not a PNG file";
}

ImagePtr LoadPng(const std::filesystem::path& file, std::string_view bytes) {
    std::optional<std::string> problem = PngProblem(bytes);
    if (!problem && (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) problem = IMG_GetError();
    if (problem) {
        log::Error("cannot load image " + file.string() + ": " + *problem);
        return nullptr;
    }
    // SDL_RWFromConstMem takes its length as an int, so larger input is refused before the cast
    // could change the number. The closing 1 makes IMG_Load_RW close the stream, on failure too.
    SDL_Surface* decoded = bytes.size() > static_cast<std::size_t>(INT_MAX)
                               ? nullptr
                               : IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    // Gives PremultipliedCopy the layout its shifts expect: alpha in the top byte, then red, green
    // and blue.
    SDL_Surface* argb = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(decoded);
    if (!argb) {
        log::Error("cannot load image " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    cairo_surface_t* pixels = PremultipliedCopy(argb);
    SDL_FreeSurface(argb);
    return std::make_shared<PngImage>(file, pixels);
}

}  // namespace

ImageFile::ImageFile() : id_(g_nextId++) {}

ImagePtr LoadImage(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::Error("cannot load image " + file.string() + ": it cannot be read");
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The temporary string lives until this call returns, so the view of it stays valid for the
    // whole load.
    return LoadImage(file, std::move(bytes).str());
}

ImagePtr LoadImage(const std::filesystem::path& name, std::string_view bytes) {
    std::string ext = name.extension().string();
    // The cast matters because tolower is undefined for negative char values other than EOF.
    for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (ext == ".svg") return LoadSvg(name, bytes);
    if (ext == ".png") return LoadPng(name, bytes);
    log::Error("cannot load image " + name.string() + ": not an .svg or .png file");
    return nullptr;
}

}  // namespace engine
