/*
 * Points the global resource root at a temporary folder, so that a test decides exactly which
 * bundles exist. The work is done in the constructor and destructor, which lets a derived fixture
 * write its files in its own constructor with the root already in place. A test writes an index
 * and bundles, asks manager() for files, and reads failures back from `lines`.
 */
#pragma once
// A throw-away assets folder with its own bundle index and bundles, a fresh asset manager reading it,
// and the log lines written meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "presenter/assets/BundleCipher.h"
#include "presenter/assets/SAssetsManager.h"
#include "presenter/assets/ZipArchive.h"
#include "support/TestApp.h"

namespace assets_testing {

using Files = Master::ZipArchive::Entries;

struct LogLine {
    engine::log::Level level;
    std::string text;
};

class AssetsFolder : public ::testing::Test {
protected:
    AssetsFolder() {
        // Saved before the root is replaced, as the destructor has to put it back.
        previousRoot_ = engine::Resources::root();
        engine::Resources::SetRoot(root());
        // Drops the shared manager, so bundles and cached files of an earlier test are not seen
        // here.
        Master::SAssetsManager::ResetInstance();
        Master::SAssetsManager::SetBundleKey({});
        engine::log::SetSink([this](engine::log::Level level, std::string_view line) { lines.push_back({level, std::string(line)}); });
    }
    ~AssetsFolder() override {
        // Removed first, because the sink writes into `lines`, which is destroyed after this body.
        engine::log::SetSink({});
        Master::SAssetsManager::ResetInstance();
        Master::SAssetsManager::SetBundleKey({});
        engine::Resources::SetRoot(previousRoot_);
    }

    std::filesystem::path root() const { return dir_.path() / "assets"; }
    std::filesystem::path streaming() const { return root() / "StreamingAssets"; }
    Master::SAssetsManager& manager() { return Master::SAssetsManager::instance(); }

    void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before anything reads it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void WriteIndex(const std::vector<std::string>& names) {
        WriteFile(root() / "AssetBuildResult.json", nlohmann::json{{"allAssetBundleNames", names}}.dump());
    }
    void WritePlainBundle(const std::string& name, const Files& files) {
        WriteFile(streaming() / name, Master::ZipArchive::Write(files));
    }
    void WriteSealedBundle(const std::string& name, const Files& files,
                           std::string_view key = Master::SAssetsManager::kDefaultBundleKey) {
        // The archive is built first and then sealed as a whole, so its file names are hidden too.
        WriteFile(streaming() / name, Master::BundleCipher::Seal(Master::ZipArchive::Write(files), key));
    }
    static std::string Text(const Master::AssetObj& file) { return file ? std::string(file->text()) : "<none>"; }

    // An error line mentioning every given part.
    bool HasError(std::initializer_list<std::string_view> parts) const {
        // All parts must stand in the same line; parts spread over two errors do not count. An
        // empty list accepts any error line.
        return std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) {
            return l.level == engine::log::Level::Error &&
                   std::all_of(parts.begin(), parts.end(), [&](std::string_view p) { return l.text.find(p) != std::string::npos; });
        });
    }

    std::vector<LogLine> lines;

private:
    testing_support::TempDir dir_{"assets"};
    std::filesystem::path previousRoot_;
};

}  // namespace assets_testing
