/*
 * Keeps a box around its members in both directions: a changed member refits the box, and a moved
 * box shifts the members. The updating_ flag stops one direction from setting off the other.
 */
#include "ui/GGroup.h"

#include <algorithm>

#include "ui/GComponent.h"

namespace ui {

GGroup::~GGroup() {
    for (GObject* m : members_) m->group_ = nullptr;
}

void GGroup::AddMember(GObject* member) {
    members_.push_back(member);
    UpdateBounds();
}

void GGroup::RemoveMember(GObject* member) {
    std::erase(members_, member);
    UpdateBounds();
}

void GGroup::MemberChanged() {
    if (!updating_) UpdateBounds();
}

void GGroup::UpdateBounds() {
    // An emptied group keeps its last box.
    if (members_.empty()) return;
    float x0 = members_[0]->x(), y0 = members_[0]->y(), x1 = x0, y1 = y0;
    for (GObject* m : members_) {
        x0 = std::min(x0, m->x());
        y0 = std::min(y0, m->y());
        // Members at x 10 and 50, 20 and 30 wide, give a box from 10 to 80.
        x1 = std::max(x1, m->x() + m->width() * m->scaleX());
        y1 = std::max(y1, m->y() + m->height() * m->scaleY());
    }
    updating_ = true;
    SetXY(x0, y0);
    SetSize(x1 - x0, y1 - y0);
    updating_ = false;
}

void GGroup::OnPositionChanged(float oldX, float oldY) {
    if (updating_) return;
    updating_ = true;
    float dx = x() - oldX, dy = y() - oldY;
    for (GObject* m : members_) m->SetXY(m->x() + dx, m->y() + dy);
    updating_ = false;
}

}  // namespace ui
