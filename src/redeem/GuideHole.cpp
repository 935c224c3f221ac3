/*
 * Works out where a guide's hole and tip go and lays the dim panes around the hole. The functions
 * share no state and pass plain rectangles: what DrawnBounds returns can be widened by Grown and
 * then given to Place and Beside as the hole. The rectangles of one call must be in the same
 * coordinates, and for Place these are the mask's own.
 */
#include "redeem/GuideHole.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Redeem::GuideHole {

namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect common = a.Intersect(b);
    return common.width > 0 && common.height > 0;
}

// The lower bound is applied last, so a box larger than the span starts at its near edge: at 50,
// size 120, span 0 to 100 gives min(50, -20), then 0.
float Fit(float at, float size, float from, float span) { return std::max(from, std::min(at, from + span - size)); }

engine::Rect OnScreen(engine::Rect box, const engine::Rect& screen) {
    box.x = Fit(box.x, box.width, screen.x, screen.width);
    box.y = Fit(box.y, box.height, screen.y, screen.height);
    return box;
}

// The box mirrored through the hole's centre, across the axis on which it stood clear of the hole.
engine::Rect Mirrored(engine::Rect box, const engine::Rect& hole) {
    // Mirroring keeps the gap. A box at y 100, height 20, over a hole at y 150, height 40, moves
    // to 300 + 40 - 100 - 20 = 220, which is 30 below the hole as it was 30 above.
    const bool apartVertically = box.y + box.height <= hole.y || box.y >= hole.y + hole.height;
    if (apartVertically) box.y = 2 * hole.y + hole.height - box.y - box.height;
    else box.x = 2 * hole.x + hole.width - box.x - box.width;
    return box;
}

}  // namespace

engine::Rect DrawnBounds(const ui::GObject& target, const ui::GObject& space) {
    const float w = target.width(), h = target.height();
    constexpr float far = std::numeric_limits<float>::max();
    engine::Vector2 low{far, far}, high{-far, -far};
    for (const engine::Vector2 corner : std::array<engine::Vector2, 4>{{{0, 0}, {w, 0}, {0, h}, {w, h}}}) {
        const engine::Vector2 p = space.GlobalToLocal(target.LocalToGlobal(corner));
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

engine::Rect Grown(const engine::Rect& bounds, float margin, const engine::Rect& screen) {
    const float room = std::min({bounds.x - screen.x, bounds.y - screen.y, screen.x + screen.width - bounds.x - bounds.width,
                                 screen.y + screen.height - bounds.y - bounds.height});
    // Bounds already past a screen edge give negative room, which becomes a margin of 0. The
    // margin passed in must not be negative.
    const float m = std::clamp(room, 0.f, margin);
    return {bounds.x - m, bounds.y - m, bounds.width + 2 * m, bounds.height + 2 * m};
}

void Place(ui::GComponent& mask, const engine::Rect& hole) {
    const float w = mask.width(), h = mask.height();
    const float right = hole.x + hole.width, bottom = hole.y + hole.height;
    auto place = [&mask](const char* name, float x, float y, float width, float height) {
        ui::GObject* part = mask.GetChild(name).get();
        if (!part) return;
        part->SetXY(x, y);
        part->SetSize(std::max(width, 0.f), std::max(height, 0.f));
    };
    place("top", 0, 0, w, hole.y);
    place("bottom", 0, bottom, w, h - bottom);
    place("left", 0, hole.y, hole.x, hole.height);
    place("right", right, hole.y, w - right, hole.height);
    place("ring", hole.x, hole.y, hole.width, hole.height);
    // A hole covering the whole mask leaves nothing to frame.
    if (ui::GObject* ring = mask.GetChild("ring").get()) ring->SetVisible(hole.width < w || hole.height < h);
}

engine::Rect Beside(const engine::Rect& box, const engine::Rect& hole, const engine::Rect& screen) {
    const engine::Rect kept = OnScreen(box, screen);
    if (!Overlap(kept, hole)) return kept;
    // Mirrors the box as requested, not the clamped one, whose gap to the hole may already be
    // lost. If this side overlaps too, the first placement is returned.
    const engine::Rect other = OnScreen(Mirrored(box, hole), screen);
    return Overlap(other, hole) ? kept : other;
}

}  // namespace Redeem::GuideHole
