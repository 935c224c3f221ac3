/*
 * Works out the scale and offset that fit and centre the design area.
 */
#include "engine/render/View.h"

#include <algorithm>

namespace engine {

View::View(Vector2 design, Vector2 pixels) : design_(design), pixels_(pixels) {
    // 800 x 600 in 1920 x 1080 takes the smaller of 2.4 and 1.8, leaving 240 pixels each side.
    if (design.x > 0 && design.y > 0) scale_ = std::min(pixels.x / design.x, pixels.y / design.y);
    if (scale_ <= 0) scale_ = 1;  // an empty target: keep the inverse finite
    offset_ = {std::round((pixels.x - design.x * scale_) / 2), std::round((pixels.y - design.y * scale_) / 2)};
}

Rect View::area() const {
    return {offset_.x, offset_.y, std::round(design_.x * scale_), std::round(design_.y * scale_)};
}

}  // namespace engine
