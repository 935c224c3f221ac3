/*
 * Checks loading bundles over several frames, by running the manager's routines on a private
 * runner until they end. The fixture prepares one JSON bundle and two UI bundles, one of them
 * sealed, and lists all three in the index. The tests then look at what is open, under which names
 * its files can be found, and how a request object ends when its bundle is unlisted or unreadable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets_fixture.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace {

using assets_testing::AssetsFolder;
using Request = Master::SAssetsManager::AssetLoadRequest;

struct AsyncBundles : AssetsFolder {
    AsyncBundles() {
        WriteIndex({"jsonmeta", "Common_ept_fui_bundle", "Icons_fui_bundle"});
        WritePlainBundle("jsonmeta", {{"a.json", "A"}});
        WriteSealedBundle("Common_ept_fui_bundle", {{"Common_ept_fui.bytes", "desc"}, {"Common_ept_atlas0.png", "atlas"}});
        WritePlainBundle("Icons_fui_bundle", {{"Icons_fui.bytes", "icons"}});
    }
    // Steps frames until the routine ends; the number of frames it took.
    int RunToEnd(engine::Routine routine) {
        // The limit of 100 frames keeps a routine that never ends from hanging the test; the count
        // returned is then 100.
        int id = runner.Start(std::move(routine));
        int frames = 0;
        while (runner.running(id) && frames < 100) {
            engine::Time::BeginFrame(1.0 / 60.0);
            runner.Step();
            ++frames;
        }
        return frames;
    }
    // The frame clock is global, so the steps taken here must not carry over into other tests.
    ~AsyncBundles() override { engine::Time::Reset(); }
    engine::RoutineRunner runner{"assets"};
};

TEST_F(AsyncBundles, LoadingAllIndexesEveryFileUnderItsOwnAndItsToolkitNames) {
    auto& m = manager();
    ASSERT_TRUE(m.LoadBundle("jsonmeta"));
    EXPECT_GT(RunToEnd(m.LoadAllBundleAsync()), 2) << "spread over frames";
    for (const char* bundle : {"jsonmeta", "Common_ept_fui_bundle", "Icons_fui_bundle"}) EXPECT_TRUE(m.isBundleLoaded(bundle));
    struct Case { const char* key; const char* text; };
    // One stored file answers to several names: "Common_ept_atlas0.png" is found by its own name,
    // with the "fairygui/" prefix, and with the prefix but without "_ept".
    const Case cases[] = {
        {"Common_ept_atlas0", "atlas"}, {"fairygui/Common_ept_atlas0", "atlas"}, {"fairygui/Common_atlas0", "atlas"},
        {"fairygui/Common_fui", "desc"}, {"Icons_fui", "icons"}, {"fairygui/Icons_fui", "icons"},
    };
    // The extension is ".bytes" even for the atlas, which is stored as ".png": the key alone finds
    // an indexed file.
    for (const auto& c : cases) EXPECT_EQ(Text(m.LoadFuiAsset(c.key, ".bytes")), c.text) << c.key;
    // The JSON bundle was open before, so it was left alone: its file was not indexed.
    EXPECT_EQ(m.LoadFuiAsset("a", ".json"), nullptr);
}

TEST_F(AsyncBundles, NamesWithoutSuffixFindTheirBundle) {
    // "Common" leads to the bundle with "_ept" in its name and "Icons" to the one without.
    RunToEnd(manager().LoadBundleAsync(std::vector<std::string>{"Common", "Icons"}));
    EXPECT_TRUE(manager().isBundleLoaded("Common_ept_fui_bundle"));
    EXPECT_TRUE(manager().isBundleLoaded("Icons_fui_bundle"));
    EXPECT_FALSE(manager().isBundleLoaded("jsonmeta"));
}

TEST_F(AsyncBundles, ARequestFinishesOnlyForAListedBundle) {
    auto listed = std::make_shared<Request>(Request{false, "Icons_fui_bundle"});
    auto unlisted = std::make_shared<Request>(Request{false, "Nothing_fui_bundle"});
    RunToEnd(manager().LoadBundleAsync(listed));
    RunToEnd(manager().LoadBundleAsync(unlisted));
    EXPECT_FALSE(listed->keepWaiting());
    // The routine has ended, yet the request still waits: an unlisted name is logged and never
    // marked as finished.
    EXPECT_TRUE(unlisted->keepWaiting());
    EXPECT_TRUE(HasError({"LoadBundle failed not found file:Nothing_fui_bundle"}));
    EXPECT_FALSE(manager().isBundleLoaded("Nothing_fui_bundle"));
}

TEST_F(AsyncBundles, ABundleThatDoesNotOpenIsKeptEmptyAndTheRequestStillFinishes) {
    // Replaces the good bundle from the constructor, while the index goes on listing it.
    WriteFile(streaming() / "Icons_fui_bundle", "broken");
    auto request = std::make_shared<Request>(Request{false, "Icons_fui_bundle"});
    RunToEnd(manager().LoadBundleAsync(request));
    EXPECT_TRUE(request->isFinish);
    // Loaded here means only that an entry exists; the bundle behind it is null, as the next check
    // shows.
    EXPECT_TRUE(manager().isBundleLoaded("Icons_fui_bundle"));
    EXPECT_EQ(manager().LoadBundle("Icons_fui_bundle"), nullptr);
    EXPECT_TRUE(HasError({"Icons_fui_bundle"}));
}

}  // namespace
