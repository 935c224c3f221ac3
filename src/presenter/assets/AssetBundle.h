#pragma once
// The bundle loader: a bundle file in the streaming-assets folder is a zip archive, sealed with
// AES-256-GCM when it is an encrypted one. Like the platform loader it stands for, it decrypts under
// a process-wide key that the caller sets before an open and clears after it.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Master {

// A file handed out by the asset manager: the text of a JSON table, the bytes of a UI package file
// or of an image.
struct TextAsset {
    std::string name;   // the file name inside its bundle, without extension
    std::string bytes;
    std::string_view text() const { return bytes; }
};
using AssetObj = std::shared_ptr<const TextAsset>;

class AssetBundle {
public:
    // Empty: the next opens read plain archives.
    static void SetAssetBundleDecryptKey(std::string key) { s_decryptKey = std::move(key); }
    // Nothing, with an error line naming the file, when it is missing, not an archive, or does not
    // decrypt under the current key (wrong key, changed bytes, a plain file).
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);
    // As LoadFromFile, the error line handed back in `why` instead of written.
    static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& path, std::string& why);

    // The file of that exact name (extension included); nullptr when the bundle has none.
    AssetObj LoadAsset(std::string_view fileName) const;
    const std::vector<AssetObj>& LoadAllAssets() const { return assets_; }

private:
    std::vector<std::string> fileNames_;
    std::vector<AssetObj> assets_;   // parallel to fileNames_
    static inline std::string s_decryptKey;
};

}  // namespace Master
