#pragma once
// Builds the bundles the game reads, and their index, from a folder laid out like the assets
// folder: jsonmeta/ becomes the JSON bundle and each fairygui/<Package>/ a UI bundle.
#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Master {

struct PackSettings {
    std::filesystem::path from;
    // Receives StreamingAssets/<bundle> and the index AssetBuildResult.json.
    std::filesystem::path to;
    // "jsonmeta" or package names: these are sealed under `key`, the others stay plain.
    std::set<std::string> encrypt;
    std::string key;
};

struct PackedBundle {
    std::string name;
    std::size_t fileCount = 0;
};

// The bundles written, in index order. Throws std::invalid_argument for a folder or name that is
// not there, std::runtime_error for a file that could not be written.
std::vector<PackedBundle> PackBundles(const PackSettings& settings);

}  // namespace Master
