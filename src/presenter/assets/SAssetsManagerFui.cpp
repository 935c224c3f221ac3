/*
 * Finds the files of UI packages, asked for either by flat toolkit names or by package and path.
 * Both ways prefer a listed encrypted bundle, then a plain one, and use the built-in resources
 * only when neither is listed. They differ when a bundle cannot be opened: LoadFuiAsset gives
 * nullptr, while LoadPackageFile throws. ServeUiPackages hands the second way to the UI toolkit.
 */
#include "presenter/assets/SAssetsManager.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "presenter/assets/AssetNames.h"
#include "ui/UIPackage.h"

namespace Master {
namespace {

struct PackageName {
    std::string package;
    std::string suffix;
};

// Common_atlas0 -> Common + _atlas0, Common_fui -> Common + _fui; a name with neither gives itself twice.
PackageName SplitPackageName(const std::string& fileName) {
    // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
    std::string name = fileName.substr(fileName.find_last_of('/') + 1);
    // Looked for first because an atlas name may hold more underscores: Common_atlas0_1 must split
    // into Common and _atlas0_1, not at the last underscore.
    auto split = name.find("_atlas");
    if (split == std::string::npos) split = name.rfind('_');
    if (split == std::string::npos) return {name, name};
    return {name.substr(0, split), name.substr(split)};
}

AssetObj LoadResourceFile(const std::string& name) {
    auto bytes = engine::Resources::LoadText(name);
    if (!bytes) return nullptr;
    // The asset is named by the bare stem, so "fairygui/Common/images/bg.png" becomes "bg".
    return std::make_shared<TextAsset>(TextAsset{std::filesystem::path(name).stem().string(), std::move(*bytes)});
}

}  // namespace

AssetObj SAssetsManager::LoadFuiAsset(const std::string& fileName, const std::string& extension) {
    if (auto cached = _allAssets.find(fileName); cached != _allAssets.end()) return cached->second.assetObj;
    // The toolkit's separate alpha textures: our atlases carry their own alpha.
    if (fileName.ends_with("!a")) return nullptr;
    if (!IsInsideFolder(fileName + extension)) {
        engine::log::Error("LoadFuiAsset refused a name outside the assets folder:" + fileName + extension);
        return nullptr;
    }
    LoadStreamingAssets();
    auto [package, suffix] = SplitPackageName(fileName);
    package = WithoutEpt(package);
    const std::string plainBundle = package + "_fui_bundle";
    const std::string encryptedBundle = package + "_ept_fui_bundle";
    const bool encrypted = IsListed(encryptedBundle);
    if (!encrypted && !IsListed(plainBundle)) {
        // The name is tried as given, then under fairygui/, since the toolkit asks in both forms.
        if (auto own = LoadResourceFile(fileName + extension)) return own;
        return LoadResourceFile("fairygui/" + fileName + extension);
    }
    auto bundle = LoadBundle(encrypted ? encryptedBundle : plainBundle);
    // With an encrypted bundle, "fairygui/Common_atlas0" asks for Common_ept_atlas0; with a plain
    // one, for Common_atlas0.
    const std::string assetName = package + (encrypted ? "_ept" : "") + suffix;
    Log("LoadBundle assetName:" + assetName);
    AssetInfo info{bundle ? bundle->LoadAsset(assetName + extension) : nullptr, plainBundle};
    _allAssets[assetName] = info;
    _allAssets[assetName + extension] = info;
    return info.assetObj;
}

AssetObj SAssetsManager::LoadPackageFile(const std::string& package, const std::string& path) {
    if (!IsInsideFolder(package + "/" + path)) {
        engine::log::Error("LoadPackageFile refused a name outside the assets folder:" + package + "/" + path);
        return nullptr;
    }
    LoadStreamingAssets();
    const std::string encryptedBundle = package + "_ept_fui_bundle";
    const std::string plainBundle = package + "_fui_bundle";
    // The packer renamed the entries with this same function, so the request must be renamed too.
    // PackageBundle throws rather than return nullptr, so its result can be used directly.
    if (IsListed(encryptedBundle)) return PackageBundle(encryptedBundle)->LoadAsset(EncryptedPackageFileName(package, path));
    if (IsListed(plainBundle)) return PackageBundle(plainBundle)->LoadAsset(path);
    return LoadResourceFile("fairygui/" + package + "/" + path);
}

std::shared_ptr<AssetBundle> SAssetsManager::PackageBundle(const std::string& bundleName) {
    bool openedNow = false;
    auto bundle = OpenOnce(bundleName, openedNow);
    // The reason is on record whether the first try was made here, by LoadBundle or by the
    // asynchronous loader, as each stores it.
    if (!bundle) throw std::runtime_error(_bundleFaults[bundleName]);
    return bundle;
}

void SAssetsManager::ServeUiPackages() {
    // Asks for instance() on each call instead of capturing the manager, so it keeps working after
    // ResetInstance.
    ui::UIPackage::SetFileSource([](const std::string& package, const std::string& path) -> std::optional<std::string> {
        AssetObj file = instance().LoadPackageFile(package, path);
        return file ? std::optional<std::string>(file->bytes) : std::nullopt;
    });
}

}  // namespace Master
