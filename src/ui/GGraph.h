#pragma once
// A shape: rectangle, rounded rectangle or ellipse with a fill and an outline. A graph without a
// shape draws nothing but still catches touches (an invisible hit area).
#include "engine/Renderer.h"
#include "ui/GObject.h"

namespace ui {

class GGraph : public GObject {
public:
    void DrawRect(float width, float height, float lineSize, Color lineColor, Color fillColor);
    void DrawRoundRect(float width, float height, Color fillColor, float radius, float lineSize = 0,
                       Color lineColor = Color::Black());
    void DrawEllipse(float width, float height, Color fillColor, float lineSize = 0, Color lineColor = Color::Black());
    bool hasShape() const { return hasShape_; }
    const engine::ShapeStyle& shape() const { return style_; }

    Color color() const override { return style_.fill; }
    void SetColor(Color color) override;

    GObject* HitTest(Vector2 local) override;

protected:
    void DrawContent(engine::Renderer& renderer, const Matrix2D& world, float alpha, bool grayed) override;

private:
    void Set(float width, float height, engine::ShapeStyle style);
    engine::ShapeStyle style_;
    bool hasShape_ = false;
};

}  // namespace ui
