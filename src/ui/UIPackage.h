#pragma once
// UI packages: a package.json describing its items (see docs/ui-package-format.md) and the image
// files they use, read from the package folder under the search root (assets/fairygui/<Name>/) or
// from the file source the app hands in (its asset bundles). Items are addressed as
// "ui://<Package>/<Item>" or "ui://<packageId><itemId>".
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/PackageDesc.h"

namespace ui {

class UIPackage {
public:
    // A file of a package ("package.json", "images/bg.svg"): its bytes, or nothing when the package
    // has no such file. It may throw std::runtime_error saying why the package cannot be read.
    using FileSource = std::function<std::optional<std::string>(const std::string& package, const std::string& path)>;

    // Packages are read from the folders under `root` (default: the assets folder's "fairygui")...
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path root();
    // ...or through `source` (empty: the folders again); whichever was set last.
    static void SetFileSource(FileSource source);

    // Loads the package `name` once (later calls return the loaded one). Throws std::runtime_error
    // naming the package when it does not exist or its source refuses it, and naming the file, the
    // place in it and the fault when its package.json is malformed.
    static UIPackage& AddPackage(const std::string& name);
    static UIPackage* GetByName(const std::string& name);
    static UIPackage* GetById(const std::string& id);
    static void RemovePackage(const std::string& name);
    static void RemoveAllPackages();

    // nullptr, with one error line naming "ui://Pkg/Item" (once per URL), when it names nothing.
    static GObjectPtr CreateObject(const std::string& package, const std::string& item);
    static GObjectPtr CreateObjectFromURL(const std::string& url);
    static PackageItem* GetItemByURL(const std::string& url);
    // "ui://<packageId><itemId>"; empty when the package or item is not loaded.
    static std::string GetItemURL(const std::string& package, const std::string& item);
    // The id form of a URL that resolves; other strings are returned as they are.
    static std::string NormalizeURL(const std::string& url);

    const std::string& id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::filesystem::path& folder() const { return folder_; }
    // A file of this package (a path inside it), through the file source packages are read from.
    std::optional<std::string> ReadFile(const std::string& path) const;
    PackageItem* GetItem(const std::string& name) const;
    PackageItem* GetItemById(const std::string& id) const;
    const std::vector<std::unique_ptr<PackageItem>>& items() const { return items_; }

    UIPackage(std::string id, std::string name, std::filesystem::path folder);

private:
    friend class PackageReader;
    static PackageItem* FindItem(const std::string& url);
    static UIPackage& Load(const std::string& name, const FileSource& files);

    std::string id_, name_;
    std::filesystem::path folder_;
    std::vector<std::unique_ptr<PackageItem>> items_;
};

}  // namespace ui
