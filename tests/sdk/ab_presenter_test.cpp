/*
 * Takes the remote configuration through whole starts of a headless app and checks which copy is
 * in force, what stays cached in the prefs and what is logged. A test prepares the temporary
 * assets folder, calls Start or StartAndEnter and reads the static accessors of CoreDataPresenter.
 * Files and host settings must be in place before the start that should see them, and the
 * configuration is readable only after OnEnterMainScene. Starts within one test share a data
 * folder, so a cached remote copy outlives a restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AbTest.h"
#include "presenter/assets/ZipArchive.h"

namespace {

using ab_test::AbTest;
using ab_test::ConfigText;
using ab_test::RemoteCopy;
using ab_test::RemoteText;
using ab_test::Versions;
using Quarn::CoreDataPresenter;
using Quarn::GameAbData;

TEST_F(AbTest, TheConfigurationIsRefusedBeforeTheMainScene) {
    ShipBuiltIn(Versions{5, 2, 0});
    CoreDataPresenter& presenter = Start();
    EXPECT_EQ(CoreDataPresenter::GameAbData().targt_blocks, 17);  // the switches are always there
    // The unary plus turns each captureless lambda into a plain function pointer; without it the
    // two have different types and the loop's braced list cannot be deduced.
    for (auto read :
         {+[] { CoreDataPresenter::GameCoreConfig(); }, +[] { CoreDataPresenter::GameCoreConfigOriginData(); }}) {
        try {
            read();
            ADD_FAILURE() << "read before the main scene";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "没进入主界面，还没确定数值版本，不允许调用数值配置");
        }
    }
    presenter.OnEnterMainScene();
    EXPECT_EQ(InForce(), std::pair(5, 2));
    EXPECT_EQ(CoreDataPresenter::GameCoreConfigOriginData(), ConfigText({5, 2, 0}));
}

// A built-in copy that cannot be read, or that breaks the rules a remote copy keeps, never leaves the
// game on empty tables: the shipped file takes over from a broken bundle, and with no usable copy at
// all the run stops with one line.
TEST_F(AbTest, AnUnusableBuiltInConfigurationFallsBackToTheShippedFileOrStopsTheRun) {
    const std::string good = ConfigText({5, 2, 0});
    // Parses the good copy afresh for each edit, so a case differs from it in one value only:
    // /goldConfig/0/weights/0 with -5 changes the first weight of the first row and nothing else.
    const auto edited = [&](const char* pointer, const nlohmann::json& value) {
        auto copy = nlohmann::json::parse(good);
        copy[nlohmann::json::json_pointer(pointer)] = value;
        return copy.dump();
    };
    // Numbers their members cannot hold (a double into an int, an int wider than its member) make a
    // copy unreadable, as a missing or mistyped table does; no tables at all, or a table the lookups
    // cannot use (empty, a negative weight), break the checker's rules.
    const std::string broken[] = {"\x01garbage", good.substr(0, good.size() / 2), "", edited("/block", "x"),
                                  edited("/miscelConfig/gold_limit", 3.3e89), edited("/miscelConfig/gold_limit", 3000000000),
                                  edited("/skinChip/gameML/0/collectChip", 1e39), "{}", R"({"x":[1,2,3]})",
                                  edited("/blockRulesConfig", nlohmann::json::array()), edited("/skinChip", 1),
                                  edited("/goldConfig/0/weights/0", -5)};
    for (const std::string& text : broken) {
        SCOPED_TRACE(text.substr(0, 40));
        // The previous round left a bundle and a build result behind. Both must go, or this half
        // would have more than the broken loose file to read.
        std::filesystem::remove_all(assets() / "StreamingAssets");
        std::filesystem::remove(assets() / "AssetBuildResult.json");
        ShipFile("game_core_config", text);
        lines.clear();
        StartAndEnter();
        // An ASSERT, because the next line dereferences the failure.
        ASSERT_TRUE(engine::App::Current().failure());
        EXPECT_NE(engine::App::Current().failure()->find("game_core_config"), std::string::npos);
        EXPECT_EQ(CoreDataPresenter::GameCoreConfig(), nullptr);

        // The roles are now swapped: the loose file is good and the bundle, a zip archive named in
        // AssetBuildResult.json, holds the broken text. It is written in binary mode so that no
        // byte is translated.
        ShipFile("game_core_config", good);
        std::filesystem::create_directories(assets() / "StreamingAssets");
        std::ofstream(assets() / "StreamingAssets/jsonmeta", std::ios::binary)
            << Master::ZipArchive::Write({{"game_core_config.json", text}});
        std::ofstream(assets() / "AssetBuildResult.json") << R"({"allAssetBundleNames": ["jsonmeta"]})";
        lines.clear();
        StartAndEnter();
        EXPECT_FALSE(engine::App::Current().failure());
        EXPECT_EQ(InForce(), std::pair(5, 2));
        // The count covers this start alone, as the lines were cleared just before it. Falling
        // back silently fails the check, and so does reporting the same bundle twice.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.first == Level::Error; }), 1);
    }
}

TEST_F(AbTest, WithoutABuiltInConfigurationThereIsNothingToReadAndNothingIsStored) {
    ShipBuiltIn(std::nullopt);
    // The host does offer a remote copy, 5.3, but with no built-in one it is neither adopted nor
    // cached. The 0 below is the fallback playVersion returns when the key is absent.
    StartAndEnter(RemoteCopy(RemoteText({5, 3, 1})));
    EXPECT_EQ(CoreDataPresenter::GameCoreConfig(), nullptr);
    EXPECT_EQ(cached(), "");
    EXPECT_EQ(playVersion(), 0);
}

// The accepted copy stays cached under audit mode and comes back when the switch goes off.
TEST_F(AbTest, TheAuditSwitchInAnyAbNameForcesTheBuiltInConfiguration) {
    ShipBuiltIn(Versions{5, 2, 0});
    for (const char* name : GameAbData::AbArray) {
        SCOPED_TRACE(name);
        Quarn::HostSettings settings = RemoteCopy(RemoteText({5, 3, 1}));
        // If this name already carries the remote copy, the switch is added to that content, since
        // replacing it would lose the copy. A name without content starts from TestJson.
        auto content = nlohmann::json::parse(settings.abContent.contains(name) ? settings.abContent[name] : GameAbData::TestJson);
        content["audit_mode_switch"] = 1;
        settings.abContent[name] = content.dump();
        StartAndEnter(settings);
        EXPECT_EQ(InForce(), std::pair(5, 2));
        EXPECT_EQ(CoreDataPresenter::GameCoreConfigOriginData(), ConfigText({5, 2, 0}));
        EXPECT_TRUE(CoreDataPresenter::GameAbData().openMoney());  // money follows its own switch
        // The cache holds the Base64 text as it was sent. From the second name on it was filled by
        // the round before, so the check then shows that audit mode does not clear it.
        EXPECT_EQ(cached(), RemoteText({5, 3, 1}));

        Quarn::InstallHostSettings(RemoteCopy(RemoteText({5, 3, 1})));
        // No restart here: with the switch gone from the settings, the posted update alone moves
        // the run from 5.2 to the cached 5.3.
        Quarn::Mgr::Instance().PostAbListener(GameAbData::AbServerEid, false);
        EXPECT_EQ(InForce(), std::pair(5, 3));
        EXPECT_EQ(CoreDataPresenter::GameCoreConfigOriginData(), ConfigText({5, 3, 1}));
    }
}

// The money switch is recomputed before the record is rebuilt, so listeners see both new.
TEST_F(AbTest, AnAbSuccessForEidRebuildsTheRecordAfterTheMoneySwitch) {
    ShipBuiltIn(Versions{5, 2, 0});
    CoreDataPresenter& presenter = StartAndEnter();
    std::vector<std::pair<bool, int>> seen;
    const int owner = 0;
    presenter.listener.OnAbUpdate(&owner, [&] {
        const GameAbData& record = CoreDataPresenter::GameAbData();
        seen.emplace_back(record.openMoney(), record.targt_blocks);
    });
    // Gold 2 closes the money switch and gives 22 blocks, gold 1 opens it and gives 21. Had the
    // record been announced before the switch was recomputed, the second entry would read {false,
    // 21}.
    for (int gold : {2, 1}) {
        Quarn::HostSettings settings;
        settings.abContent["eid"] = nlohmann::json{{"game_gold_switch", gold}, {"targt_blocks", 20 + gold}}.dump();
        Quarn::InstallHostSettings(settings);
        Quarn::Mgr::Instance().PostAbListener("eid", false);
    }
    Quarn::Mgr::Instance().PostAbListener("rate", false);  // another name rebuilds nothing
    EXPECT_EQ(seen, (std::vector<std::pair<bool, int>>{{false, 22}, {true, 21}}));
}

TEST_F(AbTest, ARemoteCopyArrivingDuringTheRunWaitsForTheNextStart) {
    ShipBuiltIn(Versions{5, 2, 0});
    StartAndEnter();
    Quarn::InstallHostSettings(RemoteCopy(RemoteText({5, 3, 1})));
    // Neither update adopts the copy or even caches it. In the audit test an update could bring
    // 5.3 into force because the start had already cached it.
    Quarn::Mgr::Instance().PostAbListener("eid", false);
    Quarn::Mgr::Instance().PostAbListener(GameAbData::AbServerGame, false);
    EXPECT_EQ(InForce(), std::pair(5, 2));
    EXPECT_EQ(cached(), "");

    StartAndEnter(RemoteCopy(RemoteText({5, 3, 1})));
    EXPECT_EQ(InForce(), std::pair(5, 3));
}

TEST_F(AbTest, AVersionedConfigurationIsLoadedByName) {
    Master::Util::SetIsLog(true);
    ShipBuiltIn(Versions{5, 2, 0});
    ShipFile("game_core_config_7", ConfigText({7, 1, 0}));
    CoreDataPresenter& presenter = Start();
    std::string text;
    // Loading by version works before the main scene, unlike the static accessors, and returns the
    // parsed configuration along with its source text.
    const auto loaded = presenter.LoadConfigWithVersion(7, text);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->version, 7);
    EXPECT_EQ(text, ConfigText({7, 1, 0}));
    EXPECT_TRUE(Logged(Level::Debug, "GameCoreConfig->load successful json file: game_core_config_7, final version:7"));

    // The text still holds version 7 at this point, so a failed load has to clear it as well as
    // return nothing.
    EXPECT_FALSE(presenter.LoadConfigWithVersion(8, text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(Logged(Level::Debug, "GameCoreConfig->load failed json file: game_core_config_8"));
}

// Every table the board, the rewards, the spin, the skin chips and the redeem catalogue read.
TEST_F(AbTest, TheBuiltInConfigurationCarriesEveryTable) {
    ShipBuiltIn(Versions{5, 2, 0});
    StartAndEnter();
    const Quarn::GameCoreConfig& config = *CoreDataPresenter::GameCoreConfig();
    // ConfigText replaces only the three version numbers, so the figures below are those of
    // tests/sdk/data/game_core_config.json and must change with it. A row missing from a table
    // makes at() throw, which fails the test.
    EXPECT_EQ(config.miscelConfig.diamond_limit, 1000);
    EXPECT_DOUBLE_EQ(config.miscelConfig.row_line, 4.5);
    EXPECT_EQ(config.blockRulesConfig.at(2).multiple, 5);
    EXPECT_EQ(config.blockRulesConfig.at(1).name, "1K");
    EXPECT_DOUBLE_EQ(config.diamondCombineConfig.at(1).coefficient, 0.5);
    EXPECT_EQ(config.goldConfig.at(1).count, 5000);
    EXPECT_EQ(config.propConfig.at(2).weights, (std::vector<int>{20, 30, 40}));
    EXPECT_EQ(config.blockCreatConfig.at(1).resetcombineblocklevel, 10);
    EXPECT_EQ(config.block, (std::vector<int64_t>{2, 4, 8, 16}));
    EXPECT_EQ(config.skinChip.gameML.at(0).maxVal(), 300000);
    EXPECT_EQ(config.skinChip.skinChipDoubled, 3000);
    EXPECT_EQ(config.redeems.redeemList.at("2").collectTarget, 200000);
    EXPECT_EQ(config.redeems.gameList.at("3").banner, "banner_rb");
    EXPECT_EQ(config.spinItemConfig.type.at(1), "diomd");
    EXPECT_EQ(config.spinStepConfig.at(2).weight, (std::vector<int>{10}));
    EXPECT_DOUBLE_EQ(config.spinDiamondHeadConfig.at(0), 0.5);
    EXPECT_EQ(config.GetCollectTarget(1), 300);
}

}  // namespace
