// Dialog packages read through the asset manager: a listed bundle is what the dialog shows, and a
// bundle that does not open keeps its dialog closed with one line (no fallback to the folder).
#include <filesystem>
#include <fstream>
#include <string>

#include "DialogTest.h"
#include "engine/Resources.h"
#include "presenter/assets/BundleCipher.h"
#include "presenter/assets/SAssetsManager.h"
#include "presenter/assets/ZipArchive.h"

namespace presenter_test {
namespace {

// Opens a dialog whose content comes from a package that each test builds, packs into a bundle and
// lists in a temporary asset root. The fixture points the engine's resources at that root and has
// the asset manager serve the UI packages, then puts the old root back afterwards. A test ships a
// bundle first and opens the dialog second. Loaded packages and the manager instance are dropped
// before each shipment, so a case cannot be answered from what an earlier one loaded.
class BundledDialog : public RecordingDialog<BundledDialog> {
public:
    BundledDialog() { SetContentWith("Bundled", "BundledDialog", FixMode::Center); }
};

// The two images differ in size, 40 x 30 against 20 x 10, so a size check tells which one arrived.
const std::string kStar = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><rect width="40" height="30"/></svg>)";
const std::string kFlag = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10"/></svg>)";

// The package, its images only inside the bundle (one an item, one a file a loader names by its
// path); `title` tells which copy was read.
Master::ZipArchive::Entries Package(const std::string& title) {
    // The raw string is split to splice the title in unescaped, so a title with a quote or a
    // backslash would break the JSON.
    const std::string json = R"({"id": "bndl0001", "name": "Bundled", "items": [
        {"id": "i0", "name": "Star", "type": "image", "file": "images/star.svg"},
        {"id": "d0", "name": "BundledDialog", "type": "component", "size": [400, 300], "children": [
          {"type": "image", "name": "star", "src": "Star"},
          {"type": "loader", "name": "flag", "size": [100, 100], "url": "images/flag.svg"},
          {"type": "text", "name": "title", "size": [400, 60], "autoSize": "none", "text": ")" + title + R"("}]}]})";
    // The JSON must stay the first entry, because SetUp takes it by index for the folder copy.
    return {{"package.json", json}, {"images/star.svg", kStar}, {"images/flag.svg", kFlag}};
}

class DialogBundleTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The old root has to be read before SetRoot replaces it, or TearDown could not restore
        // it.
        previousAssets_ = engine::Resources::root();
        engine::Resources::SetRoot(assets());
        Master::SAssetsManager::ResetInstance();
        Master::SAssetsManager::ServeUiPackages();
        // Unlisted packages still come from their folders; a folder copy is never shown in place of a
        // listed bundle.
        std::filesystem::create_directories(assets() / "fairygui/Bundled/images");
        // The folder copy carries its own title, "folder", so showing it could not be mistaken for
        // showing a bundle.
        std::ofstream(assets() / "fairygui/Bundled/package.json") << Package("folder")[0].second;
        std::ofstream(assets() / "fairygui/Bundled/images/star.svg") << kStar;
        // Moving the asset root hides the usual test data, so the package of the other dialogs is
        // copied in as well.
        std::filesystem::copy(std::filesystem::path(MERGEUP_SOURCE_DIR) / "tests/presenter/data/DialogTest",
                              assets() / "fairygui/DialogTest", std::filesystem::copy_options::recursive);
    }
    // The base class finishes while the temporary root is still set; the package and resource
    // roots go back after that. The directory itself is a member and outlives this call.
    void TearDown() override {
        DialogTest::TearDown();
        ui::UIPackage::SetRoot(std::filesystem::path(MERGEUP_SOURCE_DIR) / "tests/presenter/data");
        Master::SAssetsManager::ResetInstance();
        engine::Resources::SetRoot(previousAssets_);
    }
    std::filesystem::path assets() const { return dir_.path(); }
    // Writes the bundle and then a list naming just that one. A second call replaces the list, so
    // an earlier bundle file may stay on disk but is no longer listed.
    void Ship(const std::string& bundle, const std::string& bytes) {
        std::filesystem::create_directories(assets() / "StreamingAssets");
        std::ofstream(assets() / "StreamingAssets" / bundle, std::ios::binary) << bytes;
        std::ofstream(assets() / "AssetBuildResult.json") << nlohmann::json{{"allAssetBundleNames", {bundle}}}.dump();
    }
    std::string Title(const std::shared_ptr<BundledDialog>& dialog) const {
        return dialog->contentPane()->GetChild("title")->text();
    }

private:
    testing_support::TempDir dir_{"dialog-bundle"};
    std::filesystem::path previousAssets_;
};

TEST_F(DialogBundleTest, APackageInAListedBundleIsWhatTheDialogShows) {
    const std::string key(Master::SAssetsManager::kDefaultBundleKey);
    struct Case { const char* bundle; std::string bytes; const char* title; };
    // The plain archive goes under the name without "ept" and the sealed one under the name with
    // it; the failure test shows that a plain archive under the "ept" name is refused.
    const Case cases[] = {
        {"Bundled_fui_bundle", Master::ZipArchive::Write(Package("plain")), "plain"},
        {"Bundled_ept_fui_bundle", Master::BundleCipher::Seal(Master::ZipArchive::Write(Package("sealed")), key), "sealed"},
    };
    for (const Case& c : cases) {
        ui::UIPackage::RemoveAllPackages();
        Master::SAssetsManager::ResetInstance();
        Ship(c.bundle, c.bytes);
        // With the folder gone, the bundle is the one source left for this package. On the second
        // pass the folder is already missing, which remove_all accepts.
        std::filesystem::remove_all(assets() / "fairygui/Bundled");
        auto dialog = BundledDialog::OpenDialog();
        ASSERT_TRUE(dialog) << c.bundle << (errors.empty() ? "" : errors.front());
        EXPECT_EQ(Title(dialog), c.title);
        EXPECT_EQ(dialog->contentPane()->GetChild("star")->size(), (engine::Vector2{40, 30}));
        // The flag is no package item: the loader finds it by path inside the bundle. Its content
        // keeps the image's 20 x 10, not the loader's 100 x 100.
        const ui::GObjectPtr& flag = dialog->contentPane()->GetChild("flag")->asLoader()->content();
        ASSERT_TRUE(flag) << c.bundle;
        EXPECT_EQ(flag->size(), (engine::Vector2{20, 10}));
        EXPECT_TRUE(errors.empty()) << errors.front();
        dialog->Close();
        // Gives the hide animation time to end before the next case removes the packages.
        Seconds(1);
    }
}

TEST_F(DialogBundleTest, ABundleThatDoesNotOpenKeepsItsDialogClosedWithOneLineEachTime) {
    const std::string good = Master::ZipArchive::Write(Package("bundle"));
    std::string flipped = Master::BundleCipher::Seal(good, Master::SAssetsManager::kDefaultBundleKey);
    // Flipping one bit in the middle byte is enough to make the sealed bundle fail to open.
    flipped[flipped.size() / 2] ^= 1;
    struct Case { const char* bundle; std::string bytes; const char* why; };
    // The third text is what the error must contain. The last case is a valid archive, yet its
    // name calls for a sealed one, so it is refused too.
    const Case cases[] = {
        {"Bundled_fui_bundle", "\x13\x07 random bytes, no archive", "Bundled_fui_bundle"},
        {"Bundled_ept_fui_bundle", flipped, "does not decrypt"},
        {"Bundled_ept_fui_bundle", Master::BundleCipher::Seal(good, "another key"), "does not decrypt"},
        {"Bundled_ept_fui_bundle", good, "does not decrypt"},
    };
    for (const Case& c : cases) {
        ui::UIPackage::RemoveAllPackages();
        Master::SAssetsManager::ResetInstance();
        Ship(c.bundle, c.bytes);
        // The second attempt must fail just as the first did, with one line again, so a failure is
        // neither silenced nor turned into a success by a retry.
        for (int attempt = 0; attempt < 2; ++attempt) {
            errors.clear();
            // SetUp's folder copy is still on disk here, so a null result also shows that it was
            // not used instead.
            EXPECT_EQ(BundledDialog::OpenDialog(), nullptr) << c.bundle;
            EXPECT_FALSE(BundledDialog::isShowing());
            ASSERT_EQ(errors.size(), 1u) << c.bundle;
            EXPECT_TRUE(errors[0].starts_with("dialog BundledDialog cannot open: ")) << errors[0];
            EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
        }
    }
    EXPECT_TRUE(PlainDialog::OpenDialog()->isOpen());
}

}  // namespace
}  // namespace presenter_test
