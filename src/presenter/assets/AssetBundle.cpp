/*
 * Opens a bundle file as a set of named assets held in memory. Open reads the whole file, decrypts
 * it if a key is set, unpacks the archive and keeps each entry under its file name; LoadFromFile
 * does the same and logs the reason for a failure. The key is shared by the process and read
 * during the open, so it must be set beforehand.
 */
#include "presenter/assets/AssetBundle.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "presenter/assets/BundleCipher.h"
#include "presenter/assets/ZipArchive.h"

namespace Master {

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path) {
    std::string why;
    auto bundle = Open(path, why);
    if (!bundle) engine::log::Error(why);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& path, std::string& why) {
    const auto refuse = [&](const std::string& reason) {
        why = "AssetBundle failed to open " + path.string() + ": " + reason;
        return nullptr;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return refuse("no such file");
    std::ostringstream file;
    file << in.rdbuf();
    std::string bytes = std::move(file).str();
    // The key alone decides: while one is set, a plain archive is refused too.
    if (!s_decryptKey.empty()) {
        auto plain = BundleCipher::Open(bytes, s_decryptKey);
        if (!plain) return refuse("it does not decrypt under the bundle key");
        bytes = std::move(*plain);
    }
    std::string error;
    auto entries = ZipArchive::Read(bytes, error);
    if (!entries) return refuse(error);
    auto bundle = std::make_shared<AssetBundle>();
    for (auto& [fileName, data] : *entries) {
        auto asset = std::make_shared<TextAsset>();
        // The asset's name loses folder and extension, while fileNames_ keeps the full entry name
        // that LoadAsset compares.
        asset->name = std::filesystem::path(fileName).stem().string();
        asset->bytes = std::move(data);
        bundle->fileNames_.push_back(fileName);
        bundle->assets_.push_back(std::move(asset));
    }
    return bundle;
}

AssetObj AssetBundle::LoadAsset(std::string_view fileName) const {
    for (std::size_t i = 0; i < fileNames_.size(); ++i) {
        if (fileNames_[i] == fileName) return assets_[i];
    }
    return nullptr;
}

}  // namespace Master
