// Edges and centre of an object: the point at fraction (ax, ay) lies at
// x + (ax - px) * w * sx, y + (ay - py) * h * sy, the pivot counting only when it is the anchor.
#include "presenter/dialog/SUIExtend.h"

namespace Master {
namespace {

// When the pivot is not the anchor, the position already means the top-left corner, so the pivot
// counts as zero.
ui::Vector2 AnchorPivot(const ui::GObject* node) { return node->pivotAsAnchor() ? node->pivot() : ui::Vector2{}; }

// From the position to the point at fraction a of each axis.
float OffsetX(const ui::GObject* node, float ax) { return (ax - AnchorPivot(node).x) * node->width() * node->scaleX(); }
// With height 50, scale 2 and an anchor pivot of 0.5, the top is at -50, the centre at 0 and the
// bottom at 50 from the position.
float OffsetY(const ui::GObject* node, float ay) { return (ay - AnchorPivot(node).y) * node->height() * node->scaleY(); }

void PlaceAt(ui::GObject* node, float ax, float ay, float tx, float ty) {
    // Subtracting the offset puts the chosen point, not the position, at the target: an unscaled
    // 100 × 40 node without anchor pivot, centred on (300, 200), gets the position (250, 180).
    node->SetXY(tx - OffsetX(node, ax), ty - OffsetY(node, ay));
}

}  // namespace

// At x = 100, with width 80, scale 1 and an anchor pivot of 0.5, the left edge is 60, the centre
// 100 and the right edge 140.
float SUIExtend::GetLeftX(const ui::GObject* node) { return node->x() + OffsetX(node, 0); }
float SUIExtend::GetCenterX(const ui::GObject* node) { return node->x() + OffsetX(node, 0.5f); }
float SUIExtend::GetRightX(const ui::GObject* node) { return node->x() + OffsetX(node, 1); }
float SUIExtend::GetTopY(const ui::GObject* node) { return node->y() + OffsetY(node, 0); }
float SUIExtend::GetCenterY(const ui::GObject* node) { return node->y() + OffsetY(node, 0.5f); }
float SUIExtend::GetBottomY(const ui::GObject* node) { return node->y() + OffsetY(node, 1); }
ui::Vector2 SUIExtend::GetLocalCenterXY(const ui::GObject* node) { return {GetCenterX(node), GetCenterY(node)}; }
void SUIExtend::SetLocalCenterXY(ui::GObject* node, ui::Vector2 center) { SetToCenter(node, center.x, center.y); }

// The node's present position plays no part here; only size, scale and pivot do. For width 80
// without anchor pivot or scaling, tx = 100 gives 60.
float SUIExtend::GetToCenterX(const ui::GObject* node, float tx) { return tx - OffsetX(node, 0.5f); }
float SUIExtend::GetToCenterY(const ui::GObject* node, float ty) { return ty - OffsetY(node, 0.5f); }
float SUIExtend::GetToRightX(const ui::GObject* node, float tx) { return tx - OffsetX(node, 1); }
float SUIExtend::GetToBottomY(const ui::GObject* node, float ty) { return ty - OffsetY(node, 1); }
// Adds where GetToRightX subtracts: the result is where the right edge would lie if the node stood
// at tx. With the same node of width 80, tx = 100 gives 180.
float SUIExtend::GetFromRightX(const ui::GObject* node, float tx) { return tx + OffsetX(node, 1); }
float SUIExtend::GetFromBottomY(const ui::GObject* node, float ty) { return ty + OffsetY(node, 1); }

// These setters differ only in the fraction handed to PlaceAt: 0 is left or top, 0.5 the middle, 1
// right or bottom.
void SUIExtend::SetToCenter(ui::GObject* node, float tx, float ty) { PlaceAt(node, 0.5f, 0.5f, tx, ty); }
void SUIExtend::SetToCenterBottom(ui::GObject* node, float tx, float ty) { PlaceAt(node, 0.5f, 1, tx, ty); }
void SUIExtend::SetToCenterTop(ui::GObject* node, float tx, float ty) { PlaceAt(node, 0.5f, 0, tx, ty); }
void SUIExtend::SetToLeftBottom(ui::GObject* node, float tx, float ty) { PlaceAt(node, 0, 1, tx, ty); }
void SUIExtend::SetToLeftTop(ui::GObject* node, float tx, float ty) { PlaceAt(node, 0, 0, tx, ty); }
// Sets x alone, so the node keeps its y; the same holds for SetToRight.
void SUIExtend::SetToLeft(ui::GObject* node, float tx) { node->SetX(tx - OffsetX(node, 0)); }
void SUIExtend::SetToRight(ui::GObject* node, float tx) { node->SetX(tx - OffsetX(node, 1)); }

void SUIExtend::SetToCenter(ui::GObject* node, const ui::GObject* target) {
    // Each centre is measured in its own parent's space, so the centres coincide on screen only if
    // those spaces do, as with a shared parent. A node at x = 10 with its centre at 30, moved to a
    // target centred at 100, ends at x = 80.
    node->SetXY(node->x() + GetCenterX(target) - GetCenterX(node), node->y() + GetCenterY(target) - GetCenterY(node));
}

}  // namespace Master
