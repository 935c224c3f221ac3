/*
 * Shifts and resizes an owner when the rectangle of one of its targets changes. Each relation is
 * one entry of target and type, while the target lists the owner once in dependents_ however many
 * relations join them; adding and removing keep both sides in step. No distances are stored: a
 * change is applied as the difference between the old and new rectangle.
 */
#include "ui/Relations.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "ui/GObject.h"

namespace ui {
namespace {

// The size must equal the number of rows: a spare row would hold a null name, which
// ParseRelationType would compare with a string.
constexpr std::array<std::pair<const char*, RelationType>, 17> kNames{{
    {"Left_Left", RelationType::Left_Left}, {"Left_Center", RelationType::Left_Center},
    {"Left_Right", RelationType::Left_Right}, {"Center_Center", RelationType::Center_Center},
    {"Right_Left", RelationType::Right_Left}, {"Right_Center", RelationType::Right_Center},
    {"Right_Right", RelationType::Right_Right}, {"Top_Top", RelationType::Top_Top},
    {"Top_Middle", RelationType::Top_Middle}, {"Top_Bottom", RelationType::Top_Bottom},
    {"Middle_Middle", RelationType::Middle_Middle}, {"Bottom_Top", RelationType::Bottom_Top},
    {"Bottom_Middle", RelationType::Bottom_Middle}, {"Bottom_Bottom", RelationType::Bottom_Bottom},
    {"Width", RelationType::Width}, {"Height", RelationType::Height}, {"Size", RelationType::Size},
}};

// Where on the target's axis the owner keeps its distance: 0 = start, 0.5 = centre, 1 = end.
struct Follow { bool horizontal; float at; };

// Only the target's half of the name counts. Left_Left and Right_Left give the same result because
// the owner is shifted as a whole. Width, Height and Size have no edge and yield nullopt.
std::optional<Follow> Edge(RelationType t) {
    using R = RelationType;
    switch (t) {
        case R::Left_Left: case R::Right_Left: return Follow{true, 0};
        case R::Left_Center: case R::Center_Center: case R::Right_Center: return Follow{true, 0.5f};
        case R::Left_Right: case R::Right_Right: return Follow{true, 1};
        case R::Top_Top: case R::Bottom_Top: return Follow{false, 0};
        case R::Top_Middle: case R::Middle_Middle: case R::Bottom_Middle: return Follow{false, 0.5f};
        case R::Top_Bottom: case R::Bottom_Bottom: return Follow{false, 1};
        default: return std::nullopt;
    }
}

}  // namespace

// When the name is unknown, out keeps its old value.
bool ParseRelationType(const std::string& name, RelationType& out) {
    for (auto& [n, t] : kNames)
        if (name == n) {
            out = t;
            return true;
        }
    return false;
}

// Targets must still be alive here, since Clear takes the owner out of their dependents_;
// otherwise they would keep a pointer to a dead object.
Relations::~Relations() { Clear(); }

void Relations::Add(GObject* target, RelationType type) {
    // A repeated relation would be summed twice and move the owner double the distance.
    if (!target || Contains(target, type)) return;
    // Tested before the push, after which it would be true every time.
    bool known = std::any_of(items_.begin(), items_.end(), [&](const Item& i) { return i.target == target; });
    items_.push_back({target, type});
    if (!known) target->dependents_.push_back(owner_);
}

void Relations::Remove(GObject* target, RelationType type) {
    std::erase_if(items_, [&](const Item& i) { return i.target == target && i.type == type; });
    // The owner stays in the target's list until its last relation to that target is gone.
    bool still = std::any_of(items_.begin(), items_.end(), [&](const Item& i) { return i.target == target; });
    if (!still && target) std::erase(target->dependents_, owner_);
}

void Relations::RemoveTarget(GObject* target) {
    std::erase_if(items_, [&](const Item& i) { return i.target == target; });
    if (target) std::erase(target->dependents_, owner_);
}

// Each pass drops at least the front entry, so the loop ends.
void Relations::Clear() {
    while (!items_.empty()) RemoveTarget(items_.front().target);
}

bool Relations::Contains(GObject* target, RelationType type) const {
    return std::any_of(items_.begin(), items_.end(), [&](const Item& i) { return i.target == target && i.type == type; });
}

void Relations::OnTargetChanged(GObject* target, const Rect& before, const Rect& after) {
    float dx = 0, dy = 0, dw = 0, dh = 0;
    for (const Item& item : items_) {
        if (item.target != target) continue;
        if (auto edge = Edge(item.type)) {
            // If a target at x 0 widens from 100 to 160, its start moves 0, its centre 30 and its
            // end 60.
            if (edge->horizontal) dx += (after.x + after.width * edge->at) - (before.x + before.width * edge->at);
            else dy += (after.y + after.height * edge->at) - (before.y + before.height * edge->at);
            continue;
        }
        // Size passes both tests and so follows both dimensions.
        if (item.type != RelationType::Height) dw += after.width - before.width;
        if (item.type != RelationType::Width) dh += after.height - before.height;
    }
    // The setters run after the loop, so changes to items_ they might cause can't disturb it. The
    // position is read after resizing, which keeps any shift the resize made.
    if (dw != 0 || dh != 0) owner_->SetSize(owner_->width() + dw, owner_->height() + dh);
    if (dx != 0 || dy != 0) owner_->SetXY(owner_->x() + dx, owner_->y() + dy);
}

}  // namespace ui
