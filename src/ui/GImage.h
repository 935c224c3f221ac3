#pragma once
// An image of a package (SVG or PNG) stretched over the object's size, with a tint.
#include "engine/Renderer.h"
#include "ui/GObject.h"

namespace ui {

class GImage : public GObject {
public:
    const engine::ImagePtr& image() const { return image_; }
    void SetImage(engine::ImagePtr image) { image_ = std::move(image); }

    Color color() const override { return tint_; }
    void SetColor(Color color) override;

protected:
    void DrawContent(engine::Renderer& renderer, const Matrix2D& world, float alpha, bool grayed) override;

private:
    engine::ImagePtr image_;
    Color tint_ = Color::White();
};

}  // namespace ui
