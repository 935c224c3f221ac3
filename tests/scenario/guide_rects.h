#pragma once
// Measuring the guides as drawn: where an object lands on the screen and where a dim mask leaves
// its hole, both in design coordinates.
#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>

#include "engine/Math.h"
#include "ui/UI.h"

namespace startup_test {

// The screen rectangle an object covers, from its four corners through every transform above it.
inline engine::Rect OnScreen(const ui::GObject& object) {
    const float w = object.width(), h = object.height();
    engine::Rect r{1e9f, 1e9f, 0, 0};
    float right = -1e9f, bottom = -1e9f;
    for (engine::Vector2 corner : std::array<engine::Vector2, 4>{{{0, 0}, {w, 0}, {0, h}, {w, h}}}) {
        const engine::Vector2 p = object.LocalToGlobal(corner);
        r.x = std::min(r.x, p.x), r.y = std::min(r.y, p.y);
        right = std::max(right, p.x), bottom = std::max(bottom, p.y);
    }
    return {r.x, r.y, right - r.x, bottom - r.y};
}

// What the panes "top", "bottom", "left" and "right" of a mask leave undimmed.
inline engine::Rect HoleOf(const ui::GComponent& mask) {
    const engine::Rect left = OnScreen(*mask.GetChild("left")), right = OnScreen(*mask.GetChild("right"));
    return {left.x + left.width, left.y, right.x - left.x - left.width, left.height};
}

inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect common = a.Intersect(b);
    return common.width > 0 && common.height > 0;
}

inline bool Near(const engine::Rect& a, const engine::Rect& b, float tolerance = 1) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance &&
           std::abs(a.width - b.width) <= tolerance && std::abs(a.height - b.height) <= tolerance;
}

inline engine::Rect Grow(const engine::Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

}  // namespace startup_test

namespace engine {
inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
}
}  // namespace engine
