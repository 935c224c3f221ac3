/*
 * Checks how LoadFuiAsset turns a requested name into a bundle and a file inside it. A package
 * listed in the index is read from its bundle and cached; an unlisted one is read from loose files
 * under the resource root each time.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets_fixture.h"

namespace {

using assets_testing::AssetsFolder;

using UiFiles = AssetsFolder;

TEST_F(UiFiles, AnEncryptedPackageServesItsEptNamedFilesAndCachesThem) {
    WriteIndex({"Common_ept_fui_bundle"});
    WriteSealedBundle("Common_ept_fui_bundle", {{"Common_ept_fui.bytes", "desc"}, {"Common_ept_atlas0.png", "atlas"}});
    EXPECT_EQ(manager().LoadFuiAsset("Common_atlas0!a", ".png"), nullptr);
    auto atlas = manager().LoadFuiAsset("Common_atlas0", ".png");
    EXPECT_EQ(Text(atlas), "atlas");
    EXPECT_EQ(Text(manager().LoadFuiAsset("fairygui/Common_fui", ".bytes")), "desc");
    // With the bundle gone from disk, the lookups below can only be answered from memory.
    std::filesystem::remove(streaming() / "Common_ept_fui_bundle");
    for (const char* cached : {"Common_ept_atlas0", "Common_ept_atlas0.png"}) {
        // Compares with the very object loaded earlier; the odd extension shows that a cached name
        // is enough by itself.
        EXPECT_EQ(manager().LoadFuiAsset(cached, ".ignored"), atlas) << cached;
    }
}

// Where a file name is cut into package and suffix decides which bundle and file are read.
TEST_F(UiFiles, TheNameIsSplitAtTheFirstAtlasElseAtTheLastUnderscore) {
    WriteIndex({"Common_fui_bundle", "My_Pack_fui_bundle"});
    WritePlainBundle("Common_fui_bundle", {{"Common_fui.bytes", "common desc"}, {"Common_atlas0.png", "common atlas"},
                                           {"CommonCommon.bytes", "whole name twice"}});
    WritePlainBundle("My_Pack_fui_bundle", {{"My_Pack_fui.bytes", "pack desc"}, {"My_Pack_atlas_1.png", "pack atlas"}});
    // "My_Pack_atlas_1" is cut before "_atlas" into "My_Pack" and the rest; the last underscore
    // would give the package "My_Pack_atlas". "Common" has no place to cut, so it serves as both
    // package and suffix, giving "CommonCommon.bytes".
    struct Case { const char* fileName; const char* extension; const char* text; };
    const Case cases[] = {
        {"Common_fui", ".bytes", "common desc"},
        {"fairygui/Common_atlas0", ".png", "common atlas"},
        {"ui/deep/Common_atlas0", ".png", "common atlas"},
        {"Common_ept_fui", ".bytes", "common desc"},      // "_ept" leaves the package name; the plain bundle keeps plain names
        {"My_Pack_fui", ".bytes", "pack desc"},
        {"My_Pack_atlas_1", ".png", "pack atlas"},
        {"Common", ".bytes", "whole name twice"},
        {"Common_missing", ".bytes", "<none>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text(manager().LoadFuiAsset(c.fileName, c.extension)), c.text) << c.fileName;
}

TEST_F(UiFiles, AnUnlistedPackageComesFromTheBuiltInResourcesUncached) {
    WriteIndex({"Other_fui_bundle"});
    WriteFile(root() / "Solo_fui.bytes", "at the root");
    WriteFile(root() / "fairygui/Solo_atlas0.png", "under fairygui");
    EXPECT_EQ(Text(manager().LoadFuiAsset("Solo_fui", ".bytes")), "at the root");
    EXPECT_EQ(Text(manager().LoadFuiAsset("Solo_atlas0", ".png")), "under fairygui");
    // The second read must return the new text, which a cached copy would not.
    WriteFile(root() / "fairygui/Solo_atlas0.png", "changed");
    EXPECT_EQ(Text(manager().LoadFuiAsset("Solo_atlas0", ".png")), "changed");
    // From the fairygui folder this path would lead to the existing Solo_fui.bytes, so null means
    // the name was refused, not that the file was absent.
    EXPECT_EQ(manager().LoadFuiAsset("../Solo_fui", ".bytes"), nullptr);
    EXPECT_TRUE(HasError({"../Solo_fui"}));
}

}  // namespace
