/*
 * Packs a small source tree into bundles and checks the result from both ends: by opening the
 * archives directly and by loading them through the game's own manager. The fixture builds the
 * source beside the assets root, PackBundles writes bundles and index into that root, and the
 * manager then reads them from there. Bad settings and unsuitable files must throw before any
 * output exists, which is why those cases look for the index and the streaming folder afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <stdexcept>
#include <string>

#include "assets_fixture.h"
#include "presenter/assets/BundlePacker.h"

namespace {

using assets_testing::AssetsFolder;
using Master::PackBundles;
using Master::PackSettings;

// Builds the source tree for each test: one JSON folder, the packages Common and Board, and an
// Audio folder that must stay out of the bundles. Every file has its own content, so a mix-up
// shows in the text read back.
struct Packer : AssetsFolder {
    Packer() {
        WriteFile(source() / "jsonmeta/language_config.json", "[]");
        WriteFile(source() / "fairygui/Common/Common_fui.bytes", "desc");
        WriteFile(source() / "fairygui/Common/Common_atlas0.png", "atlas");
        WriteFile(source() / "fairygui/Common/sprites/Common_icon.png", "nested");
        WriteFile(source() / "fairygui/Common/shared.png", "other");
        WriteFile(source() / "fairygui/Board/Board_fui.bytes", "board");
        WriteFile(source() / "Audio/merge.wav", "not packed");
    }
    std::filesystem::path source() const { return root().parent_path() / "source"; }
    PackSettings Settings(std::set<std::string> encrypt) const {
        return {source(), root(), std::move(encrypt), std::string(Master::SAssetsManager::kDefaultBundleKey)};
    }
    // Reads one packed bundle without the manager. The value_or calls turn a failed decryption or
    // a broken archive into empty values, so the trouble shows as a failed comparison instead of
    // an access to an empty optional.
    Master::ZipArchive::Entries Open(const std::string& bundle, bool sealed) const {
        std::ifstream in(streaming() / bundle, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        if (sealed) bytes = Master::BundleCipher::Open(bytes, Master::SAssetsManager::kDefaultBundleKey).value_or("");
        std::string error;
        return Master::ZipArchive::Read(bytes, error).value_or(Master::ZipArchive::Entries{});
    }
    static std::vector<std::string> Names(const Master::ZipArchive::Entries& entries) {
        std::vector<std::string> names;
        for (const auto& entry : entries) names.push_back(entry.first);
        return names;
    }
};

TEST_F(Packer, BundlesAreNamedAsTheGameLooksForThemAndListedInTheIndex) {
    auto packed = PackBundles(Settings({"jsonmeta", "Common"}));
    std::vector<std::string> names;
    for (const auto& bundle : packed) names.push_back(bundle.name);
    // The encrypt set holds plain names, and the tag is added while packing: Common becomes
    // Common_ept_fui_bundle, while Board, not in the set, stays Board_fui_bundle. The JSON bundle
    // comes first, then the packages by name.
    const std::vector<std::string> expected{"jsonmeta_ept", "Board_fui_bundle", "Common_ept_fui_bundle"};
    EXPECT_EQ(names, expected);
    auto index = nlohmann::json::parse(*engine::Resources::LoadText("AssetBuildResult"));
    EXPECT_EQ(index.at("allAssetBundleNames").get<std::vector<std::string>>(), expected);
    // Inside an encrypted package the tag also goes into files that begin with the package name,
    // at any depth: Common_icon.png becomes Common_ept_icon.png, while shared.png keeps its name.
    EXPECT_EQ(Names(Open("Common_ept_fui_bundle", true)),
              (std::vector<std::string>{"Common_ept_atlas0.png", "Common_ept_fui.bytes", "shared.png", "sprites/Common_ept_icon.png"}));
    EXPECT_EQ(Names(Open("Board_fui_bundle", false)), (std::vector<std::string>{"Board_fui.bytes"}));
    EXPECT_FALSE(std::filesystem::exists(streaming() / "Audio"));
}

TEST_F(Packer, PackedBundlesAreWhatTheGameReads) {
    PackBundles(Settings({"Common"}));
    // Callers keep using the untagged names, whether or not a bundle was encrypted; the manager
    // has to find the tagged file itself.
    EXPECT_EQ(Text(manager().LoadJsonMetaAsset("language_config")), "[]");
    EXPECT_EQ(Text(manager().LoadFuiAsset("fairygui/Common_atlas0", ".png")), "atlas");
    EXPECT_EQ(Text(manager().LoadFuiAsset("Board_fui", ".bytes")), "board");
    // Packages kept as folders, as the UI toolkit reads them.
    WriteFile(root() / "fairygui/Solo/package.json", "built-in");
    struct Case { const char* package; const char* path; const char* text; };
    const Case cases[] = {
        {"Common", "sprites/Common_icon.png", "nested"}, {"Common", "shared.png", "other"},
        {"Common", "Common_fui.bytes", "desc"}, {"Board", "Board_fui.bytes", "board"},
        {"Solo", "package.json", "built-in"}, {"Common", "none.png", "<none>"}, {"Solo", "../Common/x", "<none>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text(manager().LoadPackageFile(c.package, c.path)), c.text) << c.path;
}

TEST_F(Packer, BadInputIsRefusedBeforeAnythingIsWritten) {
    struct Case { PackSettings settings; const char* mentions; };
    PackSettings noKey = Settings({"jsonmeta"});
    noKey.key.clear();
    PackSettings missing = Settings({});
    missing.from = source() / "missing";
    PackSettings empty = Settings({});
    empty.from = source() / "Audio";
    // Every case that packs from the normal source now also meets this empty package, so an
    // unknown encrypt name or a cleared key must still be named in the message although a second
    // fault is present.
    std::filesystem::create_directories(source() / "fairygui/Empty");
    const Case cases[] = {
        {Settings({"Nope"}), "Nope"}, {noKey, "key"}, {missing, "missing"}, {empty, "Audio"}, {Settings({}), "Empty"},
    };
    for (const auto& c : cases) {
        try {
            PackBundles(c.settings);
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << c.mentions;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(std::filesystem::exists(root() / "AssetBuildResult.json"));
    EXPECT_FALSE(std::filesystem::exists(streaming()));
}

// A link inside the package is packed under its own name; one that leads out of the package, or
// a special file, stops the pack before anything is written.
TEST_F(Packer, OnlyFilesOfTheSourceFolderArePacked) {
    namespace fs = std::filesystem;
    const fs::path board = source() / "fairygui/Board";
    fs::create_symlink("Board_fui.bytes", board / "alias.bytes");
    PackBundles(Settings({}));
    const Master::ZipArchive::Entries expected{{"Board_fui.bytes", "board"}, {"alias.bytes", "board"}};
    EXPECT_EQ(Open("Board_fui_bundle", false), expected);
    // Clears the output of the successful pack, otherwise the checks for absent files in the loop
    // below would fail.
    fs::remove_all(streaming());
    fs::remove(root() / "AssetBuildResult.json");

    WriteFile(source() / "secret.txt", "secret");
    // A relative link resolves from the folder it lies in, so out.txt leads to source/secret.txt.
    // A link into the neighbouring package is refused too, although its target is inside the
    // source. The pipe has no writer, so opening it for reading would block. The makers return
    // void because ASSERT_EQ needs that.
    const struct {
        const char* name;
        void (*make)(const fs::path& at);
    } cases[] = {
        {"out.txt", [](const fs::path& at) { fs::create_symlink("../../secret.txt", at); }},
        {"other.png", [](const fs::path& at) { fs::create_symlink("../Common/shared.png", at); }},
        {"gone.png", [](const fs::path& at) { fs::create_symlink("missing.png", at); }},
        {"pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
    };
    for (const auto& c : cases) {
        c.make(board / c.name);
        try {
            PackBundles(Settings({}));
            ADD_FAILURE() << c.name;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
        }
        // Removes the link itself, not its target, so the next case fails on its own entry alone.
        fs::remove(board / c.name);
        EXPECT_FALSE(fs::exists(root() / "AssetBuildResult.json")) << c.name;
        EXPECT_FALSE(fs::exists(streaming())) << c.name;
    }
}

}  // namespace
