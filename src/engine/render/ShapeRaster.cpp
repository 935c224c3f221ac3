/*
 * Turns a ShapeKey into an SDL surface with cairo. RasteriseShape builds one path, fills it and
 * then strokes that same path, so the outline lies over the fill. A fully transparent colour is
 * skipped. The hashes here let the same key serve for caching and for tracking size changes.
 */
#include "engine/render/ShapeRaster.h"

#include <algorithm>
#include <numbers>

#include "engine/render/Canvas.h"
#include "engine/render/Hash.h"

namespace engine {
namespace {

// Red is in the top byte and alpha in the lowest: 0xFF000080 is red at about half alpha.
void SetColor(cairo_t* cr, uint32_t rgba) {
    auto ch = [rgba](int shift) { return static_cast<double>((rgba >> shift) & 0xFF) / 255.0; };
    cairo_set_source_rgba(cr, ch(24), ch(16), ch(8), ch(0));
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    constexpr double kQuarter = std::numbers::pi / 2;
    // Half the shorter side is the limit, or the corner arcs would overlap: 15 on a 40 x 20 box
    // becomes 10. A negative radius becomes 0.
    r = std::clamp(r, 0.0, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kQuarter, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kQuarter);
    cairo_arc(cr, x + r, y + h - r, r, kQuarter, 2 * kQuarter);
    cairo_arc(cr, x + r, y + r, r, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr);
}

// The path inset by half the line width, so the stroke stays inside the bounds.
void ShapePath(cairo_t* cr, const ShapeKey& key) {
    double inset = key.lineWidth / 2.0;
    double w = std::max(0.0, key.size.w - 2 * inset), h = std::max(0.0, key.size.h - 2 * inset);
    switch (key.kind) {
        case ShapeKind::Rect: cairo_rectangle(cr, inset, inset, w, h); break;
        case ShapeKind::RoundedRect: RoundedRectPath(cr, inset, inset, w, h, key.cornerRadius - inset); break;
        case ShapeKind::Ellipse:
            // Scaling by 0 would put the cairo context into an error state.
            if (w <= 0 || h <= 0) break;
            cairo_save(cr);
            cairo_translate(cr, inset + w / 2, inset + h / 2);
            cairo_scale(cr, w / 2, h / 2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
            // The scale is undone before the stroke, or the line width would be stretched with the
            // ellipse.
            cairo_restore(cr);
            break;
    }
}

}  // namespace

std::size_t ShapeKey::Hash() const {
    return HashOf(static_cast<int>(kind), size.w, size.h, cornerRadius, lineWidth, fill, line);
}

// Size, radius and line width are left out, so a growing shape remains the same subject.
std::size_t ShapeKey::Subject() const { return HashOf(static_cast<int>(kind), fill, line); }

SDL_Surface* RasteriseShape(const ShapeKey& key) {
    Canvas canvas(key.size.w, key.size.h);
    cairo_t* cr = canvas.cairo();
    ShapePath(cr, key);
    if ((key.fill & 0xFF) != 0) {
        SetColor(cr, key.fill);
        cairo_fill_preserve(cr);
    }
    if (key.lineWidth > 0 && (key.line & 0xFF) != 0) {
        SetColor(cr, key.line);
        cairo_set_line_width(cr, key.lineWidth);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
    return canvas.ToSurface();
}

}  // namespace engine
