/*
 * Opens bundles from coroutines, one after another, spreading the work on each over several
 * frames. The routines for all bundles and for a list of names both go through LoadOne, which
 * wraps a name in a request for the single-bundle routine. That one opens the file, enters its
 * contents in the asset cache and marks the request finished.
 */
#include "presenter/assets/SAssetsManager.h"

#include "engine/Log.h"
#include "presenter/assets/AssetNames.h"

namespace Master {

void SAssetsManager::IndexBundleFiles(const std::string& bundleName, const AssetBundle& bundle) {
    const bool uiBundle = bundleName.ends_with("_fui_bundle");
    // The index operator would add a missing name and so make it look listed; LoadBundleAsync has
    // already found the tag by now.
    const bool encrypted = _bundleNameTags[bundleName] == 1;
    for (const auto& file : bundle.LoadAllAssets()) {
        AssetInfo info{file, bundleName};
        _allAssets[file->name] = info;
        if (!uiBundle) continue;
        _allAssets["fairygui/" + file->name] = info;
        if (!encrypted) continue;
        // Lets a file of an encrypted bundle be found in the cache by its plain toolkit name.
        _allAssets["fairygui/" + WithoutEpt(file->name)] = info;
    }
}

engine::Routine SAssetsManager::LoadBundleAsync(std::shared_ptr<AssetLoadRequest> assetLoadQuest) {
    LoadStreamingAssets();
    const std::string name = assetLoadQuest->name;
    if (!isBundleLoaded(name)) {
        auto tag = _bundleNameTags.find(name);
        if (tag == _bundleNameTags.end()) {
            engine::log::Error("LoadBundle failed not found file:" + name);
            co_return;
        }
        // The key stays set after an asynchronous open, as the platform loader leaves it.
        std::string why;
        auto bundle = OpenBundleFile(name, tag->second, why);
        if (!bundle) {
            engine::log::Error(why);
            _bundleFaults[name] = why;
        }
        co_await engine::NextFrame{};
        if (bundle) IndexBundleFiles(name, *bundle);
        co_await engine::NextFrame{};
        // Entered only after indexing, so isBundleLoaded turns true once the files can be found. A
        // failed bundle is entered as nullptr and not opened again.
        _bundles[name] = bundle;
    }
    Log("LoadBundle Async Asset Load Finish:" + name);
    assetLoadQuest->isFinish = true;
}

// Built outside the awaiting routine: g++ 12 destroys temporaries of a co_await expression twice.
engine::Routine SAssetsManager::LoadOne(const std::string& bundleName) {
    auto request = std::make_shared<AssetLoadRequest>();
    request->name = bundleName;
    return LoadBundleAsync(std::move(request));
}

engine::Routine SAssetsManager::LoadAllBundleAsync() {
    LoadStreamingAssets();
    // Names are gathered before the first wait, so the loop does not walk the member list while
    // suspended.
    std::vector<std::string> closed;
    for (const auto& name : _assetBundleNameList) {
        if (!isBundleLoaded(name)) closed.push_back(name);
    }
    for (const auto& name : closed) {
        Log("Asset Load Start:" + name);
        co_await LoadOne(name);
    }
}

engine::Routine SAssetsManager::LoadBundleAsync(std::vector<std::string> bundleNameList) {
    LoadStreamingAssets();
    for (const auto& given : bundleNameList) {
        std::string chosen = given;
        if (!IsListed(given)) {
            // An exact match wins, then encrypted names before the plain UI one: "Common" tries
            // Common_ept, Common_ept_fui_bundle, then Common_fui_bundle. With no match the name
            // goes on as given and is reported as not found.
            for (const char* suffix : {"_ept", "_ept_fui_bundle", "_fui_bundle"}) {
                if (IsListed(given + suffix)) {
                    chosen = given + suffix;
                    break;
                }
            }
        }
        Log("LoadBundle Async Load Start:" + chosen);
        co_await LoadOne(chosen);
    }
    co_await engine::NextFrame{};
}

}  // namespace Master
