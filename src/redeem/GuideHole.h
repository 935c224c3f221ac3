#pragma once
// What the redeem tour and the skin guide draw alike: the screen dimmed but for a hole that fits
// what its target draws, and a tip beside the hole, never over it.
#include "engine/Math.h"
#include "ui/GComponent.h"

namespace Redeem::GuideHole {

// The rectangle `target` draws, in `space`'s coordinates: its corners through every position,
// pivot, scale and rotation between the two.
engine::Rect DrawnBounds(const ui::GObject& target, const ui::GObject& space);
// `bounds` grown by `margin` on each side, the margin cut to what `screen` leaves around them, so
// the hole stays whole on the screen and centred on its target.
engine::Rect Grown(const engine::Rect& bounds, float margin, const engine::Rect& screen);
// Sizes the four dim panes of `mask` ("top", "bottom", "left", "right") around `hole`; touches in
// the hole reach what lies below. A child "ring" frames the hole.
void Place(ui::GComponent& mask, const engine::Rect& hole);
// `box` kept on `screen`; when that puts it over `hole`, it goes to the hole's other side, as far
// from it as it was asked to be (a hole as large as the screen leaves no other side).
engine::Rect Beside(const engine::Rect& box, const engine::Rect& hole, const engine::Rect& screen);

}  // namespace Redeem::GuideHole
