/*
 * Runs the pack command in-process on small source trees in temporary folders and checks both its
 * exit code and what it leaves on disk. One test goes the whole way round: a language table is
 * packed into an encrypted bundle, and a game started on the output folder reads it back with the
 * key from the environment. The other feeds the command input it must refuse, then packs the same
 * folder successfully.
 */
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/PackCommand.h"
#include "presenter/assets/SAssetsManager.h"
#include "presenter/assets/SJsonMeta.h"
#include "support/TestApp.h"

namespace {

using testing_support::TempDir;
using LanguageRows = std::vector<std::map<std::string, std::string>>;

// `mergeup pack` as the command line gives it.
int Pack(std::vector<std::string> args) {
    // The parser and options are new on each call, so no flag carries over from an earlier one;
    // parsing fills the options that RunPack then reads.
    CLI::App cli;
    app::PackOptions options;
    CLI::App* pack = app::AddPackCommand(cli, options);
    args.insert(args.begin(), "pack");
    // For example, pack --from x is handed over as x, --from, pack.
    std::reverse(args.begin(), args.end());  // CLI11 reads a vector from its end
    cli.parse(args);
    EXPECT_TRUE(pack->parsed());
    return app::RunPack(options);
}

TEST(Pack, TheGameReadsTheLanguageTableFromAnEncryptedBundleItPacked) {
    TempDir dir("pack");
    const auto source = dir.path() / "source";
    const auto assets = dir.path() / "assets";
    std::filesystem::create_directories(source / "jsonmeta");
    // The temporary stream closes at the end of the statement, so the table is fully written
    // before packing starts.
    std::ofstream(source / "jsonmeta/language_config.json")
        << R"([{"key": "languageName", "en": "English", "zh": "中文"}, {"key": "Play", "en": "Play", "zh": "开始"}])";
    const std::string key = "a key only this build knows";
    ASSERT_EQ(Pack({"--from", source.string(), "--to", assets.string(), "--encrypt", "jsonmeta", "--bundle-key", key}), 0);

    std::ifstream sealed(assets / "StreamingAssets/jsonmeta_ept", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(sealed)), {});
    // Without this check a missing bundle would read as empty and pass the search for plain text
    // below.
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find("languageName"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(assets / "jsonmeta")) << "the game can only find it in the bundle";

    ASSERT_EQ(setenv("MERGEUP_BUNDLE_KEY", key.c_str(), 1), 0);
    testing_support::TestAppOptions options;
    options.assetsDir = assets;
    testing_support::TestApp game(options);
    // Drops any manager made earlier, so the load below starts with one created under this key and
    // assets folder.
    Master::SAssetsManager::ResetInstance();
    auto rows = Master::SJsonMeta::Load<LanguageRows>("language_config");
    // The key and the manager are cleared before the assertions, since a failed ASSERT returns at
    // once and would leave both to later tests.
    unsetenv("MERGEUP_BUNDLE_KEY");
    Master::SAssetsManager::ResetInstance();
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].at("key"), "languageName");
    EXPECT_EQ((*rows)[1].at("zh"), "开始");
}

TEST(Pack, BadInputExitsWithTwoAndWritesNothing) {
    TempDir dir("pack");
    std::filesystem::create_directories(dir.path() / "jsonmeta");
    std::ofstream(dir.path() / "jsonmeta/a.json") << "{}";
    EXPECT_EQ(Pack({"--from", (dir.path() / "missing").string()}), 2);
    EXPECT_EQ(Pack({"--from", dir.path().string(), "--encrypt", "Nope"}), 2);
    // An empty key would seal with the built-in one, which every copy of the game knows.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Pack({"--from", dir.path().string(), "--encrypt", "jsonmeta", "--bundle-key", ""}), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "mergeup: pack: --bundle-key: the key is empty\n");
    // Checked after all three refusals and before the good run, which writes into this same folder
    // because no --to is given.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "StreamingAssets"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "AssetBuildResult.json"));
    // The same folder packs once the bad arguments are gone, so the refusals above came from those
    // and not from its contents.
    EXPECT_EQ(Pack({"--from", dir.path().string()}), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "StreamingAssets/jsonmeta"));
}

}  // namespace
