#pragma once
// Making objects from package items: images, movie clips and components with their children,
// controllers, gears, relations, transitions and extension.
#include "ui/PackageDesc.h"

namespace ui {

// nullptr (logged) when the item cannot be built (a component that contains itself).
GObjectPtr BuildItem(const PackageItem& item);

}  // namespace ui
