/*
 * Stores one shape style and draws it over the object's current size, so a later resize reshapes
 * it without another Draw call. The three Draw methods fill in the style through Set, which also
 * sizes the object.
 */
#include "ui/GGraph.h"

namespace ui {

void GGraph::Set(float width, float height, engine::ShapeStyle style) {
    style_ = style;
    hasShape_ = true;
    SetSize(width, height);
    UpdateGear(GearType::Color);
}

void GGraph::DrawRect(float width, float height, float lineSize, Color lineColor, Color fillColor) {
    Set(width, height, {engine::ShapeKind::Rect, fillColor, lineSize, lineColor, 0});
}

void GGraph::DrawRoundRect(float width, float height, Color fillColor, float radius, float lineSize, Color lineColor) {
    Set(width, height, {engine::ShapeKind::RoundedRect, fillColor, lineSize, lineColor, radius});
}

void GGraph::DrawEllipse(float width, float height, Color fillColor, float lineSize, Color lineColor) {
    Set(width, height, {engine::ShapeKind::Ellipse, fillColor, lineSize, lineColor, 0});
}

void GGraph::SetColor(Color color) {
    style_.fill = color;
    UpdateGear(GearType::Color);
}

GObject* GGraph::HitTest(Vector2 p) {
    if (!hasShape_ || style_.kind != engine::ShapeKind::Ellipse) return GObject::HitTest(p);
    float rx = width() / 2, ry = height() / 2;
    // An ellipse with no extent catches nothing, and the divisions below stay defined.
    if (rx <= 0 || ry <= 0) return nullptr;
    // Scales the ellipse to a unit circle. At 100 x 50 the corner (0, 0) gives 1 + 1 = 2, a miss,
    // while (50, 0) gives 0 + 1 = 1 and still hits.
    float dx = (p.x - rx) / rx, dy = (p.y - ry) / ry;
    return dx * dx + dy * dy <= 1 ? this : nullptr;
}

void GGraph::DrawContent(engine::Renderer& renderer, const Matrix2D&, float, bool) {
    if (hasShape_) renderer.DrawShape({0, 0, width(), height()}, style_);
}

}  // namespace ui
