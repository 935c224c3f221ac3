/*
 * Keeps a process-wide map from item URL to creator function and looks an item up in it under both
 * of its URL forms.
 */
#include "ui/UIObjectFactory.h"

#include <map>

#include "ui/UIPackage.h"

namespace ui {
namespace {
// Built on first use, so bindings may be made even during static initialisation.
std::map<std::string, UIObjectFactory::Creator>& Creators() {
    static std::map<std::string, UIObjectFactory::Creator> creators;
    return creators;
}
}  // namespace

void UIObjectFactory::SetPackageItemExtension(const std::string& url, Creator creator) {
    if (creator) Creators()[url] = std::move(creator);
    else Creators().erase(url);
}

GComponentPtr UIObjectFactory::CreateFor(const PackageItem& item) {
    auto& creators = Creators();
    // The id form is tried first and wins when both are bound.
    for (const std::string& url : {item.url(), item.nameURL()})
        if (auto it = creators.find(url); it != creators.end()) return it->second();
    return nullptr;
}

}  // namespace ui
