/*
 * Exercises how the assets manager finds a JSON file: through the bundles listed in the index, or
 * in the built-in folder when no index can be used. The cases lay out index, bundles and loose
 * files first and then ask the manager, since it keeps what it has opened and looked up. They also
 * cover which bundles are decrypted, where the key comes from, and which names are refused.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "assets_fixture.h"

namespace {

using assets_testing::AssetsFolder;
using Master::SAssetsManager;

using JsonBundles = AssetsFolder;

TEST_F(JsonBundles, TheEncryptedBundleIsPreferredWhenBothAreListed) {
    WriteIndex({"jsonmeta", "jsonmeta_ept"});
    WritePlainBundle("jsonmeta", {{"language_config.json", "plain"}});
    WriteSealedBundle("jsonmeta_ept", {{"language_config.json", "sealed"}});
    WriteFile(root() / "jsonmeta/language_config.json", "built-in");
    EXPECT_EQ(Text(manager().LoadJsonMetaAsset("language_config")), "sealed");
    // The plain bundle is not even opened, so the choice is made from the index and not by trying
    // one bundle after the other.
    EXPECT_FALSE(manager().isBundleLoaded("jsonmeta"));
}

TEST_F(JsonBundles, AFileIsCachedUnderBothNamesAndItsBundleOpenedOnce) {
    WriteIndex({"jsonmeta"});
    WritePlainBundle("jsonmeta", {{"a.json", "A"}, {"b.json", "B"}});
    auto first = manager().LoadJsonMetaAsset("a");
    ASSERT_EQ(Text(first), "A");
    // Gone from disk: later lookups can only be served by the open bundle and the cache.
    std::filesystem::remove(streaming() / "jsonmeta");
    // These compare the returned pointers, not the text, so a fresh copy with the same content
    // would fail.
    EXPECT_EQ(manager().LoadJsonMetaAsset("a"), first);
    EXPECT_EQ(manager().LoadJsonMetaAsset("a.json"), first);
    EXPECT_EQ(Text(manager().LoadJsonMetaAsset("b")), "B");
    // Missing from the bundle: nothing, and nothing again from the cache.
    EXPECT_EQ(manager().LoadJsonMetaAsset("c"), nullptr);
    // The bundle on disk now does hold c.json; a second nullptr means the miss was remembered and
    // the open bundle was not read again.
    WritePlainBundle("jsonmeta", {{"c.json", "C"}});
    EXPECT_EQ(manager().LoadJsonMetaAsset("c"), nullptr);
}

TEST_F(JsonBundles, WithoutAnIndexOrWithABrokenOneTheBuiltInFileIsReadEveryTime) {
    for (const char* index : {"", "{\"allAssetBundleNames\": [\"jsonmeta\""}) {
        // A new manager for each round, otherwise the second would run on the index state and the
        // cache of the first.
        SAssetsManager::ResetInstance();
        lines.clear();
        std::filesystem::remove(root() / "AssetBuildResult.json");
        if (*index) WriteFile(root() / "AssetBuildResult.json", index);
        WritePlainBundle("jsonmeta", {{"x.json", "bundle"}});
        WriteFile(root() / "jsonmeta/x.json", "one");
        EXPECT_EQ(Text(manager().LoadJsonMetaAsset("x")), "one") << index;
        WriteFile(root() / "jsonmeta/x.json", "two");
        // Built-in files are not cached: the rewritten content shows at once, unlike a file that
        // came from a bundle.
        EXPECT_EQ(Text(manager().LoadJsonMetaAsset("x")), "two") << index;
        EXPECT_EQ(manager().LoadJsonMetaAsset("none"), nullptr);
        bool infoLine = std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l.level == engine::log::Level::Info; });
        EXPECT_EQ(infoLine, *index != '\0') << "a broken index is logged, a missing one is not";
    }
}

// The tag comes from the name's end only: a sealed file opens only under a name that says so.
TEST_F(JsonBundles, OnlyTheNameEndDecidesWhetherABundleIsDecrypted) {
    // All seven files are sealed alike, so only the name differs. The _ept tag counts at the very
    // end or right before _bundle or _fui_bundle; data_ept_x has it too early and ept lacks the
    // underscore. A name without the tag has its sealed bytes read as a plain archive, which
    // fails.
    struct Case { const char* name; bool encrypted; };
    const Case cases[] = {
        {"data_ept", true}, {"data_ept_bundle", true}, {"Common_ept_fui_bundle", true},
        {"data_ept_x", false}, {"my_eptdata", false}, {"Common_fui_bundle", false}, {"ept", false},
    };
    std::vector<std::string> names;
    for (const auto& c : cases) names.push_back(c.name);
    WriteIndex(names);
    for (const auto& c : cases) WriteSealedBundle(c.name, {{"f.json", "{}"}});
    for (const auto& c : cases) EXPECT_EQ(manager().LoadBundle(c.name) != nullptr, c.encrypted) << c.name;
}

TEST_F(JsonBundles, ATamperedOrForeignSealedBundleIsRefusedOnceWithItsName) {
    struct Case { const char* what; std::string keySetting; bool tamper; };
    const Case cases[] = {{"tampered", "", true}, {"other key", "another-key-text", false}};
    for (const auto& c : cases) {
        SAssetsManager::ResetInstance();
        SAssetsManager::SetBundleKey(c.keySetting);
        lines.clear();
        WriteIndex({"jsonmeta_ept"});
        WriteSealedBundle("jsonmeta_ept", {{"language_config.json", "[]"}});
        if (c.tamper) {
            std::fstream file(streaming() / "jsonmeta_ept", std::ios::in | std::ios::out | std::ios::binary);
            file.seekg(30);
            char byte = static_cast<char>(file.get() ^ 0x20);
            // Reading moved the file position on by one, and a stream needs a seek between a read
            // and a write. The XOR flips a single bit, so the byte surely differs while the file
            // keeps its length.
            file.seekp(30);
            file.put(byte);
        }
        // A good built-in copy lies ready, yet the result stays nullptr: a listed bundle that
        // fails to open is not replaced by the built-in file.
        WriteFile(root() / "jsonmeta/language_config.json", "built-in");
        EXPECT_EQ(manager().LoadJsonMetaAsset("language_config"), nullptr) << c.what;
        EXPECT_TRUE(HasError({"jsonmeta_ept"})) << c.what;
        EXPECT_TRUE(manager().isBundleLoaded("jsonmeta_ept")) << "kept as empty, not tried again";
        EXPECT_EQ(manager().LoadBundle("jsonmeta_ept"), nullptr);
    }
}

TEST_F(JsonBundles, TheKeyIsASettingWithTheEnvironmentBeforeTheBuiltInDefault) {
    WriteIndex({"jsonmeta_ept"});
    WriteSealedBundle("jsonmeta_ept", {{"k.json", "env"}}, "key-from-environment");
    // The environment belongs to the whole process, so the variable is removed again below; left
    // set, it would change the key for later tests.
    ASSERT_EQ(setenv("MERGEUP_BUNDLE_KEY", "key-from-environment", 1), 0);
    EXPECT_EQ(SAssetsManager::bundleKey(), "key-from-environment");
    EXPECT_EQ(Text(manager().LoadJsonMetaAsset("k")), "env");
    // The variable is still set here, so a key set in code wins over the environment.
    SAssetsManager::SetBundleKey("set-in-code");
    EXPECT_EQ(SAssetsManager::bundleKey(), "set-in-code");
    SAssetsManager::SetBundleKey({});
    unsetenv("MERGEUP_BUNDLE_KEY");
    EXPECT_EQ(SAssetsManager::bundleKey(), "Vq3ZtR8mWc5KyN2b");
}

TEST_F(JsonBundles, ABundleMissingFromTheIndexIsOpenedAsPlainWithAnError) {
    WriteIndex({"jsonmeta"});
    WritePlainBundle("extra", {{"e.json", "E"}});
    WriteSealedBundle("extra_ept", {{"e.json", "E"}});
    // An unlisted name is logged as an error but still opened, so the caller gets a usable bundle.
    auto plain = manager().LoadBundle("extra");
    ASSERT_TRUE(plain);
    EXPECT_EQ(Text(plain->LoadAsset("e.json")), "E");
    EXPECT_TRUE(HasError({"LoadBundle failed not found bundleName:extra"}));
    EXPECT_EQ(manager().LoadBundle("extra_ept"), nullptr) << "unlisted, so not decrypted";
}

TEST_F(JsonBundles, NamesThatLeaveTheirFolderAreRefused) {
    // A real bundle and a real file sit just outside, where an escaping name would find them.
    WriteSealedBundle("../outside_ept", {{"secret.json", "bundle secret"}});
    WriteFile(root() / "../secret.json", "file secret");
    const std::string absolute = (root() / "outside_ept").string();
    // The escaping names are listed on purpose: their refusal then cannot come from being absent
    // from the index.
    WriteIndex({"../outside_ept", absolute, "jsonmeta"});
    for (const std::string& name : {std::string("../outside_ept"), absolute, std::string("sub/../../outside_ept")}) {
        lines.clear();
        EXPECT_EQ(manager().LoadBundle(name), nullptr) << name;
        EXPECT_TRUE(HasError({"outside the streaming-assets folder", name})) << name;
    }
    // Without an index the lookup goes to the built-in folder, the second path a name could escape
    // from. There jsonmeta/../../secret.json would land on the secret.json written beside the
    // root.
    SAssetsManager::ResetInstance();
    std::filesystem::remove(root() / "AssetBuildResult.json");
    for (const std::string& name : {std::string("../../secret"), std::string("/etc/hostname"), std::string("a/../../../secret")}) {
        lines.clear();
        EXPECT_EQ(manager().LoadJsonMetaAsset(name), nullptr) << name;
        EXPECT_TRUE(HasError({name})) << name;
    }
}

}  // namespace
