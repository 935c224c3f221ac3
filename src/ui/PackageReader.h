#pragma once
// Reads and checks a package's package.json and images into a package (see docs/ui-package-format.md).
#include <filesystem>
#include <memory>

#include "ui/JsonReader.h"
#include "ui/UIPackage.h"

namespace ui {

class PackageReader {
public:
    // The files come from `files`; `folder` is where the package's loaders find plain files.
    // Throws std::runtime_error naming the package, or the file, the place and the fault.
    static std::unique_ptr<UIPackage> Read(const std::string& name, const std::filesystem::path& folder,
                                           const UIPackage::FileSource& files);
};

// The parts of a component, read by ObjectReader.cpp.
ObjectDesc ReadObject(const JsonNode& node, int index, const ComponentDesc& owner);
std::vector<TransitionItem> ReadTransitionItems(const JsonNode& node, const ComponentDesc& owner);
// Names of siblings, groups and transition targets refer to children that exist.
void CheckReferences(const JsonNode& component, const ComponentDesc& desc);

}  // namespace ui
