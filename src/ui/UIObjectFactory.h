#pragma once
// Custom classes for package items: a component item bound to a creator is made as the creator's
// object (a class derived from GComponent, or from GButton, GLabel... to match the item's
// extension) and then built from the item; its OnConstruct runs when it is complete.
#include <functional>
#include <string>

#include "ui/Types.h"

namespace ui {

class UIObjectFactory {
public:
    using Creator = std::function<GComponentPtr()>;

    // `url` in either form ("ui://Pkg/Item" or "ui://<packageId><itemId>"); the package need not be
    // loaded yet. An empty creator removes the binding.
    static void SetPackageItemExtension(const std::string& url, Creator creator);
    // The bound creator's object for the item, or nullptr when none is bound.
    static GComponentPtr CreateFor(const PackageItem& item);
};

}  // namespace ui
