#pragma once
// The views are built from packages that must carry the children the code drives: a missing one
// is a broken package, reported with its name when the view is built.
#include "ui/UI.h"

namespace RUVU {

ui::GObject& ViewChild(ui::GComponent& parent, const char* name);

}  // namespace RUVU
