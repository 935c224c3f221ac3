#pragma once
// Relations: an object follows the geometry of a target (its parent or a sibling). When the target
// moves or is resized, the object keeps its distance from the named edge or centre of the target,
// or grows with it.
#include <string>
#include <vector>

#include "ui/Types.h"

namespace ui {

// <owner's edge>_<target's edge>; Width, Height and Size follow the target's size change.
enum class RelationType {
    Left_Left, Left_Center, Left_Right,
    Center_Center,
    Right_Left, Right_Center, Right_Right,
    Top_Top, Top_Middle, Top_Bottom,
    Middle_Middle,
    Bottom_Top, Bottom_Middle, Bottom_Bottom,
    Width, Height, Size,
};

// "Center_Center", ... as written in package files; false when unknown.
bool ParseRelationType(const std::string& name, RelationType& out);

class Relations {
public:
    explicit Relations(GObject* owner) : owner_(owner) {}
    ~Relations();
    Relations(const Relations&) = delete;
    Relations& operator=(const Relations&) = delete;

    void Add(GObject* target, RelationType type);
    void Remove(GObject* target, RelationType type);
    void RemoveTarget(GObject* target);
    void Clear();
    bool Contains(GObject* target, RelationType type) const;

    // The target's rectangle changed (in the owner's parent space, or the parent's own space when
    // the target is the parent).
    void OnTargetChanged(GObject* target, const Rect& before, const Rect& after);

private:
    struct Item { GObject* target; RelationType type; };
    GObject* owner_;
    std::vector<Item> items_;
};

}  // namespace ui
