/*
 * Round-trips a small record through the two save routes: a JSON file in the app's data directory,
 * and a Base64 string in the preferences. The file route reports a missing file as no value, while
 * the preference route falls back to a default record. The tests call App() before any save call,
 * since both routes work on the running app's storage.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FrameTest.h"
#include "frame/sys_manager/GameSaveSys.h"
#include "presenter/util/Base64.h"

namespace {

// These initial values are what a read yields for members absent from the JSON.
struct Save {
    int level = 1;
    std::string name = "none";
    std::vector<int64_t> blocks;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Save, level, name, blocks)

using KXBASE::GameSaveSys;
using GameSaveSysTest = frame_test::FrameTest;

TEST_F(GameSaveSysTest, AMissingFileReadsAsNothingAndIsCreated) {
    App();
    const auto file = GameSaveSys::m_Path();
    EXPECT_EQ(file.filename(), "JsonTest.json");
    EXPECT_EQ(file.parent_path(), App().dataDir());
    // This first read also creates the file, so the order matters: the same call below finds it
    // and returns a record.
    EXPECT_FALSE(GameSaveSys::ReadGameData<Save>().has_value());
    EXPECT_EQ(Count("读取的文件不存在！"), 1);
    EXPECT_TRUE(std::filesystem::exists(file));
    // The created file is empty: it reads as a new record.
    auto empty = GameSaveSys::ReadGameData<Save>();
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->level, 1);
}

TEST_F(GameSaveSysTest, FileSavesRoundTripAndKeepDefaultsForMissingMembers) {
    App();
    GameSaveSys::SaveGameData(Save{7, "seven", {2, 4}});
    auto read = GameSaveSys::ReadGameData<Save>();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->level, 7);
    EXPECT_EQ(read->blocks, (std::vector<int64_t>{2, 4}));
    // The unknown member is ignored, and the missing name reads as "none" and not as the "seven"
    // saved before.
    std::ofstream(GameSaveSys::m_Path(), std::ios::trunc) << R"({"level":3,"extra":true})";
    read = GameSaveSys::ReadGameData<Save>();
    EXPECT_EQ(read->level, 3);
    EXPECT_EQ(read->name, "none");
}

TEST_F(GameSaveSysTest, PreferenceSavesAreBase64OfTheJson) {
    App();
    GameSaveSys::PlayerFabsSaveGameData(Save{5, "金币", {}}, "slot");
    const auto stored = App().prefs().GetString("slot");
    EXPECT_EQ(nlohmann::json::parse(*Master::Base64::Decode(stored)).at("name"), "金币");
    EXPECT_EQ(GameSaveSys::PlayerFabsReadGameData<Save>("slot").level, 5);
    EXPECT_EQ(GameSaveSys::PlayerFabsReadGameData<Save>("missing").level, 1);
    // '%' is outside the Base64 alphabet, so this entry cannot be decoded and must read as a
    // default record without throwing.
    App().prefs().SetString("broken", "%%%");
    EXPECT_EQ(GameSaveSys::PlayerFabsReadGameData<Save>("broken").name, "none");
}

}  // namespace
