#pragma once
// A group: siblings that belong to it are shown and hidden with it and move with it. Its box is the
// bounds of its members; it draws nothing and catches no touches.
#include <vector>

#include "ui/GObject.h"

namespace ui {

class GGroup : public GObject {
public:
    const std::vector<GObject*>& members() const { return members_; }
    // Recomputes the box from the members.
    void UpdateBounds();

    GObject* HitTest(Vector2) override { return nullptr; }
    ~GGroup() override;

protected:
    void OnPositionChanged(float oldX, float oldY) override;

private:
    friend class GObject;
    void AddMember(GObject* member);
    void RemoveMember(GObject* member);
    void MemberChanged();

    std::vector<GObject*> members_;
    bool updating_ = false;
};

}  // namespace ui
