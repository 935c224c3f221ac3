/*
 * Draws the held image stretched to the object's size, or nothing while there is none.
 */
#include "ui/GImage.h"

namespace ui {

void GImage::SetColor(Color color) {
    tint_ = color;
    UpdateGear(GearType::Color);
}

void GImage::DrawContent(engine::Renderer& renderer, const Matrix2D&, float, bool) {
    if (image_) renderer.DrawImage(image_, {0, 0, width(), height()}, tint_);
}

}  // namespace ui
