/*
 * Finds a child by name and throws when it is absent, so callers need no null check.
 */
#include "game/views/ViewChild.h"

#include <stdexcept>
#include <string>

namespace RUVU {

ui::GObject& ViewChild(ui::GComponent& parent, const char* name) {
    auto child = parent.GetChild(name);
    if (!child) throw std::runtime_error("ui component " + parent.name() + " has no child " + name);
    return *child;
}

}  // namespace RUVU
