/*
 * Loads JSON meta files by bare name into typed records and checks what comes back: members filled
 * or left at their defaults, the raw text, or an empty result with a log line. A case that needs a
 * file or bundle puts it into the fixture's folder before it loads.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets_fixture.h"
#include "presenter/assets/SJsonMeta.h"

namespace {

using assets_testing::AssetsFolder;
using Master::SJsonMeta;

struct Limits {
    int gold_limit = 7;
    std::vector<int> targt_blocks;
    std::string name = "default";
    // The WITH_DEFAULT form takes a member absent from the JSON from a default-built Limits, so
    // gold_limit stays 7; the plain form would throw.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Limits, gold_limit, targt_blocks, name)
};

using JsonMeta = AssetsFolder;

TEST_F(JsonMeta, RecordsKeepDefaultsForMissingMembersAndHandBackTheRawText) {
    const std::string text = R"({"targt_blocks": [2048, 4096], "extra": true})";
    WriteFile(root() / "jsonmeta/game_core_config.json", text);
    std::string origin = "stale";
    auto limits = SJsonMeta::LoadOrigin<Limits>("game_core_config", origin);
    ASSERT_TRUE(limits);
    EXPECT_EQ(limits->gold_limit, 7);
    EXPECT_EQ(limits->targt_blocks, (std::vector<int>{2048, 4096}));
    EXPECT_EQ(limits->name, "default");
    EXPECT_EQ(origin, text);
}

TEST_F(JsonMeta, AMissingFileIsNothingWithAnInformationLine) {
    // The stale start value shows that a miss clears origin rather than leaving it as it was.
    std::string origin = "stale";
    EXPECT_FALSE(SJsonMeta::LoadOrigin<Limits>("game_core_config_7", origin));
    EXPECT_EQ(origin, "");
    EXPECT_FALSE(SJsonMeta::Load<Limits>("language_config"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, engine::log::Level::Info);
    EXPECT_EQ(lines[0].text, "Not Found Json File:game_core_config_7");
    EXPECT_EQ(lines[1].text, "Not Found Json File:language_config");
}

TEST_F(JsonMeta, TheLanguageTableReadsAsRowsOfTextsFromAnEncryptedBundle) {
    WriteIndex({"jsonmeta_ept"});
    WriteSealedBundle("jsonmeta_ept", {{"language_config.json", R"([{"key":"languageName","en":"English","zh":"中文"}])"}});
    auto rows = SJsonMeta::Load<std::vector<std::map<std::string, std::string>>>("language_config");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].at("zh"), "中文");
    // The text stops after the colon, so parsing fails and the exception reaches the caller
    // instead of becoming an empty result.
    EXPECT_THROW(SJsonMeta::LoadData<Limits>("{\"gold_limit\": "), nlohmann::json::exception);
}

}  // namespace
