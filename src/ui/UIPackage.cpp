#include "ui/UIPackage.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "ui/ObjectBuilder.h"
#include "ui/PackageReader.h"

namespace ui {
namespace {

struct Registry {
    std::filesystem::path root;
    UIPackage::FileSource source;
    std::vector<std::unique_ptr<UIPackage>> packages;
    std::set<std::string> reported;  // URLs already named in an error line
};

Registry& Shared() {
    static Registry registry;
    return registry;
}

// Returns nothing when the file cannot be opened. Binary mode keeps the bytes as they are on
// platforms that translate line ends.
std::optional<std::string> ReadFolderFile(const std::string& package, const std::string& path) {
    std::ifstream in(UIPackage::root() / package / path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void ReportOnce(const std::string& url, const std::string& why) {
    // `insert` reports true only for a new URL, so a missing item asked for every frame logs one
    // line. Removing packages does not clear this memory.
    if (Shared().reported.insert(url).second) engine::log::Error("ui: " + why + " \"" + url + "\"");
}

}  // namespace

// The two ids are joined with no separator, so FindItem has to match the package id as a prefix.
std::string PackageItem::url() const { return "ui://" + owner->id() + id; }

std::string PackageItem::nameURL() const { return "ui://" + owner->name() + "/" + name; }

UIPackage::UIPackage(std::string id, std::string name, std::filesystem::path folder)
    : id_(std::move(id)), name_(std::move(name)), folder_(std::move(folder)) {}

void UIPackage::SetRoot(std::filesystem::path root) {
    Shared().root = std::move(root);
    // Setting the root drops any file source, so SetFileSource has to be called after SetRoot to
    // take effect.
    Shared().source = nullptr;
}

void UIPackage::SetFileSource(FileSource source) { Shared().source = std::move(source); }

std::filesystem::path UIPackage::root() {
    return Shared().root.empty() ? engine::Resources::root() / "fairygui" : Shared().root;
}

UIPackage& UIPackage::AddPackage(const std::string& name) {
    // A package already loaded under this name is returned as it is, without reading its files
    // again.
    if (UIPackage* loaded = GetByName(name)) return *loaded;
    return Load(name, Shared().source ? Shared().source : FileSource(ReadFolderFile));
}

std::optional<std::string> UIPackage::ReadFile(const std::string& path) const {
    // Uses the source set at the time of this call, which need not be the one the package was
    // loaded with.
    return Shared().source ? Shared().source(name_, path) : ReadFolderFile(name_, path);
}

UIPackage& UIPackage::Load(const std::string& name, const FileSource& files) {
    std::unique_ptr<UIPackage> package = PackageReader::Read(name, root() / name, files);
    // An id clash would make id URLs ambiguous. The check comes before the package is registered,
    // so the throw leaves the registry unchanged.
    if (GetById(package->id()))
        throw std::runtime_error("ui: package \"" + package->name() + "\" has the id \"" + package->id() +
                                 "\" of a package already loaded");
    Shared().packages.push_back(std::move(package));
    // The vector holds pointers, so this reference stays valid as more packages are added.
    return *Shared().packages.back();
}

UIPackage* UIPackage::GetByName(const std::string& name) {
    for (auto& p : Shared().packages)
        if (p->name() == name) return p.get();
    return nullptr;
}

UIPackage* UIPackage::GetById(const std::string& id) {
    for (auto& p : Shared().packages)
        if (p->id() == id) return p.get();
    return nullptr;
}

void UIPackage::RemovePackage(const std::string& name) {
    // The registry owns the packages: references from AddPackage and pointers from the lookups are
    // invalid once their package is erased.
    std::erase_if(Shared().packages, [&](const auto& p) { return p->name() == name; });
}

void UIPackage::RemoveAllPackages() { Shared().packages.clear(); }

PackageItem* UIPackage::GetItem(const std::string& name) const {
    for (auto& item : items_)
        if (item->name == name) return item.get();
    return nullptr;
}

PackageItem* UIPackage::GetItemById(const std::string& id) const {
    for (auto& item : items_)
        if (item->id == id) return item.get();
    return nullptr;
}

PackageItem* UIPackage::FindItem(const std::string& url) {
    if (!url.starts_with("ui://")) return nullptr;
    std::string rest = url.substr(5);
    // A slash marks the name form. The split is at the first one, so an item name may contain
    // slashes but a package name may not.
    if (size_t slash = rest.find('/'); slash != std::string::npos) {
        UIPackage* p = GetByName(rest.substr(0, slash));
        return p ? p->GetItem(rest.substr(slash + 1)) : nullptr;
    }
    for (auto& p : Shared().packages)
        if (rest.starts_with(p->id()))
            if (PackageItem* item = p->GetItemById(rest.substr(p->id().size()))) return item;
    return nullptr;
}

PackageItem* UIPackage::GetItemByURL(const std::string& url) {
    PackageItem* item = FindItem(url);
    if (!item) ReportOnce(url, "no UI item");
    return item;
}

GObjectPtr UIPackage::CreateObject(const std::string& package, const std::string& item) {
    return CreateObjectFromURL("ui://" + package + "/" + item);
}

GObjectPtr UIPackage::CreateObjectFromURL(const std::string& url) {
    PackageItem* item = GetItemByURL(url);
    return item ? BuildItem(*item) : nullptr;
}

// Gives the id form, or an empty string when the package or item is not found; neither case is
// logged.
std::string UIPackage::GetItemURL(const std::string& package, const std::string& item) {
    UIPackage* p = GetByName(package);
    PackageItem* i = p ? p->GetItem(item) : nullptr;
    return i ? i->url() : std::string();
}

// Both forms of an item's URL become its id form, so results can be compared as strings. A URL
// that does not resolve comes back unchanged, without an error line.
std::string UIPackage::NormalizeURL(const std::string& url) {
    PackageItem* item = FindItem(url);
    return item ? item->url() : url;
}

}  // namespace ui
