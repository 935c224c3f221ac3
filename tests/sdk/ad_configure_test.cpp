// The advert configuration: the shipped file covers every placement the game uses, authored kinds
// are read by name, and a file that cannot be read leaves the game without adverts.
#include <fstream>
#include <set>
#include <sstream>

#include "ad_fixture.h"
#include "sdk/ad/RewardAd.h"

namespace {

using ad_test::AdTest;
using Quarn::SdkAdConfigure;
using Quarn::SdkAdConfigureType;
using Quarn::SdkFilterConfigureType;
using Quarn::SdkIdentify;

// Checks the advert configuration twice over, as plain parsed values and as the positions a booted
// presenter builds from it. ShippedConfigure hands the file straight to the JSON library, so a
// broken shipped file fails its test with an exception, whereas text given to Boot goes through
// the presenter, which logs the problem and carries on. In both halves the key prefix "ji_"
// decides whether a placement must be rewarded or an interstitial.
Quarn::SdkConfigure ShippedConfigure() {
    std::ifstream file(testing_support::SourceDir() / "assets" / "SdkConfigure.json");
    std::stringstream text;
    text << file.rdbuf();
    return nlohmann::json::parse(text.str()).get<Quarn::SdkConfigure>();
}

TEST(AdConfigure, TheShippedFileConfiguresEveryPlacementWithItsKindAndOneOpenAdvert) {
    const Quarn::SdkConfigure configure = ShippedConfigure();
    // The map points into configure.AdConfigures, so that vector must stay alive and unchanged
    // while byKey is in use.
    std::map<std::string, const SdkAdConfigure*> byKey;
    int opens = 0;
    for (const SdkAdConfigure& ad : configure.AdConfigures) {
        // emplace reports false for a key already present and keeps the earlier entry, which is
        // how a placement listed twice is noticed.
        EXPECT_TRUE(byKey.emplace(ad.StatictKey, &ad).second) << "twice: " << ad.StatictKey;
        if (ad.SdkAdConfigureType == SdkAdConfigureType::Open) ++opens;
    }
    // The loop below accepts only Reward or Full for the game's placements, so the open advert's
    // key has to lie outside AllSdkIdentify.
    EXPECT_EQ(opens, 1);
    for (SdkIdentify adkey : Quarn::AllSdkIdentify) {
        const std::string key = Quarn::ToString(adkey);
        // Stops before operator[] would insert a null pointer for an absent key and the next line
        // would dereference it.
        ASSERT_TRUE(byKey.contains(key)) << key;
        const SdkAdConfigure& ad = *byKey[key];
        if (key.starts_with("ji_")) {
            EXPECT_EQ(ad.SdkAdConfigureType, SdkAdConfigureType::Reward) << key;
            EXPECT_TRUE(ad.AdFilterConfigures.empty()) << key << ": rewarded videos are not filtered";
            ASSERT_FALSE(ad.AdCountConfigures.empty()) << key;
            for (const auto& count : ad.AdCountConfigures) EXPECT_GT(count.MaxCount, 0) << key;
        } else {
            EXPECT_EQ(ad.SdkAdConfigureType, SdkAdConfigureType::Full) << key;
            // A set ignores repeats, so a size of 3 means three different kinds, not merely three
            // filters.
            std::set<SdkFilterConfigureType> kinds;
            for (const auto& filter : ad.AdFilterConfigures) {
                kinds.insert(filter.SdkFilterConfigureType);
                EXPECT_FALSE(filter.ControllerKey.empty()) << key;
                // A threshold of 0 switches a filter off, so the default must be positive.
                EXPECT_GT(filter.DefaultContent, 0) << key;
            }
            EXPECT_EQ(kinds.size(), 3u) << key << ": a first-time grace, a count and a time interval";
        }
    }
}

TEST(AdConfigure, PositionNumbersFollowTheKind) {
    const struct {
        SdkAdConfigureType type;
        int position;
    } cases[] = {{SdkAdConfigureType::Open, 1}, {SdkAdConfigureType::Full, 2}, {SdkAdConfigureType::Reward, 3},
                 {SdkAdConfigureType::Banner, 4}};
    for (const auto& c : cases) {
        SdkAdConfigure ad;
        ad.SdkAdConfigureType = c.type;
        EXPECT_EQ(ad.position(), c.position);
    }
}

class AdConfigureBoot : public AdTest {};

TEST_F(AdConfigureBoot, TheGameStartsWithAPositionForEveryPlacement) {
    std::ifstream shipped(testing_support::SourceDir() / "assets" / "SdkConfigure.json");
    std::stringstream text;
    text << shipped.rdbuf();
    Boot(text.str().c_str());
    for (SdkIdentify adkey : Quarn::AllSdkIdentify) {
        const Quarn::AdPosition* position = Ad().GetPosition(adkey);
        ASSERT_NE(position, nullptr) << Quarn::ToString(adkey);
        const bool rewarded = Quarn::ToString(adkey).starts_with("ji_");
        EXPECT_EQ(position->PositionId, rewarded ? 3 : 2);
        // The cast gives null for other classes, so this ties the class to the prefix in both
        // directions.
        EXPECT_EQ(dynamic_cast<const Quarn::RewardAd*>(position) != nullptr, rewarded);
        // VIP first, then the configured filters.
        EXPECT_EQ(position->AdFilters.size(), rewarded ? 1u : 4u);
    }
}

TEST_F(AdConfigureBoot, AFileThatCannotBeReadLeavesNoPlacements) {
    // Each text breaks at another depth: the syntax, an advert kind, a filter kind, and a word
    // where a number belongs.
    const char* broken[] = {
        "not json",
        R"({"AdConfigures":[{"SdkAdConfigureType":"Rewarded","StatictKey":"ji_3"}]})",
        R"({"AdConfigures":[{"SdkAdConfigureType":"Full","StatictKey":"fl_1",
            "AdFilterConfigures":[{"SdkFilterConfigureType":"Count"}]}]})",
        R"({"AdConfigures":[{"SdkAdConfigureType":"Reward","StatictKey":"ji_3",
            "AdCountConfigures":[{"UsedType":"AD","MaxCount":"five"}]}]})",
    };
    for (const char* text : broken) {
        // Boot runs once per text, and a message left from the previous round would satisfy the
        // search below.
        lines.clear();
        Boot(text);
        EXPECT_EQ(Ad().GetPosition(SdkIdentify::ji_3), nullptr) << text;
        EXPECT_EQ(Ad().GetPosition(SdkIdentify::fl_1), nullptr) << text;
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.starts_with("AdSdkPresenter->SdkConfigure cannot be read: adverts are off, ");
        })) << text;
    }
}

}  // namespace
