#pragma once
// The letterbox fit of the design rectangle into the target's pixels: one uniform scale, centred,
// offsets on whole pixels so unscaled copies land on the pixel grid.
#include "engine/Math.h"

namespace engine {

class View {
public:
    View(Vector2 design, Vector2 pixels);

    Vector2 design() const { return design_; }
    Vector2 pixels() const { return pixels_; }
    float scale() const { return scale_; }
    // The design area in pixels (inside the bars).
    Rect area() const;
    Matrix2D designToPixel() const { return {scale_, 0, 0, scale_, offset_.x, offset_.y}; }
    Vector2 PixelToDesign(Vector2 pixel) const { return (pixel - offset_) / scale_; }

private:
    Vector2 design_, pixels_;
    float scale_ = 1;
    Vector2 offset_;
};

}  // namespace engine
