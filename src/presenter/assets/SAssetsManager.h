#pragma once
// Finds the data files that ship with the game: in the asset bundles of the streaming-assets folder
// when the bundle index lists them, else among the built-in resources.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Routine.h"
#include "presenter/assets/AssetBundle.h"

namespace Master {

class SAssetsManager {
public:
    struct AssetInfo {
        AssetObj assetObj;   // nullptr: looked for and not found, so not looked for again
        std::string bundleName;
    };
    // The bundle index, the built-in resource "AssetBuildResult".
    struct AssetBuildResult {
        std::vector<std::string> allAssetBundleNames;
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AssetBuildResult, allAssetBundleNames)
    };
    // What a routine waits on while one bundle opens.
    struct AssetLoadRequest {
        bool isFinish = false;
        std::string name;
        bool keepWaiting() const { return !isFinish; }
    };

    // The key encrypted bundles were sealed with: set here, else the environment variable
    // MERGEUP_BUNDLE_KEY, else kDefaultBundleKey. An empty text goes back to that order.
    static constexpr std::string_view kDefaultBundleKey = "Vq3ZtR8mWc5KyN2b";
    static std::string bundleKey();
    static void SetBundleKey(std::string key) { s_bundleKey = std::move(key); }

    static SAssetsManager& instance();
    // A new app in the same process (tests, tools) reads its own assets folder afresh.
    static void ResetInstance();

    static std::filesystem::path streamingAssetsPath();
    static std::string webStreamingAssetsPath();

    void LoadStreamingAssets();
    bool isBundleLoaded(const std::string& bundleName) const { return _bundles.contains(bundleName); }
    // nullptr when the bundle cannot be opened; it is then not tried again.
    std::shared_ptr<AssetBundle> LoadBundle(const std::string& bundleName);
    AssetObj LoadJsonMetaAsset(const std::string& fileName);
    // A UI-package file as the toolkit's loader asks for it: "Common_fui" or "fairygui/Common_atlas0"
    // with ".bytes" or ".png". Every file is handed out as bytes; the extension says what they are.
    AssetObj LoadFuiAsset(const std::string& fileName, const std::string& extension);
    // A file of a UI package kept as a folder ("Common", "images/bg.png"): from the package's bundle
    // when one is listed, else the built-in resource "fairygui/Common/images/bg.png". A listed bundle
    // that cannot be opened throws std::runtime_error with the reason, every time and with no line
    // of its own, so the package's reader says it once.
    AssetObj LoadPackageFile(const std::string& package, const std::string& path);
    // The UI toolkit reads its packages through LoadPackageFile from now on.
    static void ServeUiPackages();
    // The editor's asset database, which a running game never has.
    AssetObj LoadResourceFromAssetDatabase(const std::string& name) const;

    engine::Routine LoadAllBundleAsync();
    // Names may be given without their suffix ("Common" finds Common_ept_fui_bundle).
    engine::Routine LoadBundleAsync(std::vector<std::string> bundleNameList);
    engine::Routine LoadBundleAsync(std::shared_ptr<AssetLoadRequest> assetLoadQuest);

private:
    // The manager's debug lines, written only when the game's logging is on.
    static void Log(const std::string& line);
    bool IsListed(const std::string& bundleName) const { return _bundleNameTags.contains(bundleName); }
    // Opens the file under the key its tag asks for; refuses a name that leaves the folder.
    static std::shared_ptr<AssetBundle> OpenBundleFile(const std::string& bundleName, int tag, std::string& why);
    // A bundle is opened once; why one could not be is kept in _bundleFaults.
    std::shared_ptr<AssetBundle> OpenOnce(const std::string& bundleName, bool& openedNow);
    // The package's listed bundle, or the std::runtime_error of LoadPackageFile.
    std::shared_ptr<AssetBundle> PackageBundle(const std::string& bundleName);
    // Files from a UI bundle are also found under the toolkit's "fairygui/" names.
    void IndexBundleFiles(const std::string& bundleName, const AssetBundle& bundle);
    engine::Routine LoadOne(const std::string& bundleName);

    std::map<std::string, std::shared_ptr<AssetBundle>> _bundles;
    std::map<std::string, std::string> _bundleFaults;
    std::map<std::string, int> _bundleNameTags;
    std::map<std::string, AssetInfo> _allAssets;
    bool _isLoadedStreamingAssets = false;
    std::vector<std::string> _assetBundleNameList;

    static inline std::string s_bundleKey;
};

}  // namespace Master
