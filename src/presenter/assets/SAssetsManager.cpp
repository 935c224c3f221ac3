/*
 * Opens bundles on demand and looks up JSON files in them, keeping what it finds in maps.
 * LoadStreamingAssets reads the bundle index once and tags each listed name; the tag later picks
 * the key that is set just before a bundle is opened. OpenOnce remembers failures as well as
 * successes, and both LoadBundle and the UI package lookup rely on it. Without a listed JSON
 * bundle, lookups fall back to the built-in resources.
 */
#include "presenter/assets/SAssetsManager.h"

#include <cstdlib>
#include <exception>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "presenter/assets/AssetNames.h"
#include "presenter/util/Util.h"

namespace Master {
namespace {

std::unique_ptr<SAssetsManager>& Instance() {
    static std::unique_ptr<SAssetsManager> instance;
    return instance;
}

}  // namespace

std::string SAssetsManager::bundleKey() {
    if (!s_bundleKey.empty()) return s_bundleKey;
    const char* fromEnvironment = std::getenv("MERGEUP_BUNDLE_KEY");
    // A variable that is set but empty counts as not set.
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    return std::string(kDefaultBundleKey);
}

SAssetsManager& SAssetsManager::instance() {
    auto& instance = Instance();
    if (!instance) instance = std::make_unique<SAssetsManager>();
    return *instance;
}

// References from instance() dangle after this, and the next call builds an empty manager. The
// bundle key is static, so it survives the reset.
void SAssetsManager::ResetInstance() { Instance().reset(); }

std::filesystem::path SAssetsManager::streamingAssetsPath() { return engine::Resources::root() / "StreamingAssets"; }

std::string SAssetsManager::webStreamingAssetsPath() {
    if (Util::IsIOS()) return (engine::Resources::root() / "Raw").string();
    if (Util::IsAndroid()) return streamingAssetsPath().string();
    return "file://" + streamingAssetsPath().string();
}

void SAssetsManager::Log(const std::string& line) {
    if (Util::IsLog()) engine::log::Write(engine::log::Level::Debug, line);
}

void SAssetsManager::LoadStreamingAssets() {
    if (_isLoadedStreamingAssets) return;
    // Set before the read, so a missing or malformed index is not tried again; the manager then
    // goes on with no listed bundles.
    _isLoadedStreamingAssets = true;
    auto text = engine::Resources::LoadText("AssetBuildResult");
    if (!text) return;
    try {
        _assetBundleNameList = nlohmann::json::parse(*text).get<AssetBuildResult>().allAssetBundleNames;
        for (const auto& name : _assetBundleNameList) _bundleNameTags[name] = IsEncryptedBundleName(name) ? 1 : 0;
    } catch (const std::exception& e) {
        engine::log::Info(e.what());
    }
}

std::shared_ptr<AssetBundle> SAssetsManager::OpenBundleFile(const std::string& bundleName, int tag, std::string& why) {
    // Checked before the join below, because joining an absolute path would replace the folder and
    // ".." would climb out of it.
    if (!IsInsideFolder(bundleName)) {
        why = "LoadBundle refused a bundle name outside the streaming-assets folder:" + bundleName;
        return nullptr;
    }
    AssetBundle::SetAssetBundleDecryptKey(tag == 1 ? bundleKey() : std::string());
    return AssetBundle::Open(streamingAssetsPath() / bundleName, why);
}

std::shared_ptr<AssetBundle> SAssetsManager::OpenOnce(const std::string& bundleName, bool& openedNow) {
    LoadStreamingAssets();
    // A bundle that failed is stored as nullptr and still counts as known. openedNow tells the
    // caller whether this call did the opening, so LoadBundle logs the reason only once.
    openedNow = !_bundles.contains(bundleName);
    if (!openedNow) return _bundles[bundleName];
    auto tag = _bundleNameTags.find(bundleName);
    std::string why;
    auto bundle = OpenBundleFile(bundleName, tag == _bundleNameTags.end() ? 0 : tag->second, why);
    AssetBundle::SetAssetBundleDecryptKey({});
    if (!bundle) _bundleFaults[bundleName] = why;
    _bundles[bundleName] = bundle;
    return bundle;
}

std::shared_ptr<AssetBundle> SAssetsManager::LoadBundle(const std::string& bundleName) {
    LoadStreamingAssets();
    // Has to run before OpenOnce, which enters the name in _bundles whatever the outcome. An
    // unlisted name is reported but still tried, as a plain bundle.
    if (!_bundles.contains(bundleName) && !IsListed(bundleName))
        engine::log::Error("LoadBundle failed not found bundleName:" + bundleName);
    bool openedNow = false;
    auto bundle = OpenOnce(bundleName, openedNow);
    if (!bundle && openedNow) engine::log::Error(_bundleFaults[bundleName]);
    return bundle;
}

AssetObj SAssetsManager::LoadJsonMetaAsset(const std::string& fileName) {
    const std::string key = "jsonmeta/" + fileName;
    if (auto cached = _allAssets.find(key); cached != _allAssets.end()) return cached->second.assetObj;
    if (!IsInsideFolder(fileName)) {
        engine::log::Error("LoadJsonMetaAsset refused a name outside the assets folder:" + fileName);
        return nullptr;
    }
    LoadStreamingAssets();
    // Built-in files are not cached, so each call loads them again.
    if (!IsListed("jsonmeta_ept") && !IsListed("jsonmeta")) {
        auto text = engine::Resources::LoadText(key);
        if (!text) return nullptr;
        return std::make_shared<TextAsset>(TextAsset{fileName, std::move(*text)});
    }
    auto bundle = LoadBundle(IsListed("jsonmeta_ept") ? "jsonmeta_ept" : "jsonmeta");
    Log("LoadBundle jsonmeta:" + fileName);
    // "language_config" is looked up as "language_config.json" and then cached with and without
    // the extension. A miss is cached too, as nullptr.
    AssetInfo info{bundle ? bundle->LoadAsset(fileName + ".json") : nullptr, "jsonmeta"};
    _allAssets[key] = info;
    _allAssets[key + ".json"] = info;
    return info.assetObj;
}

AssetObj SAssetsManager::LoadResourceFromAssetDatabase(const std::string&) const { return nullptr; }

}  // namespace Master
