// A store written before the records took their own keys: the progress is read from the former keys
// and moves to the records' keys in one commit, the former keys going with it.
#include "RedeemTest.h"

#include "presenter/option/SDataManager.h"
#include "presenter/util/Base64.h"
#include "sdk/share/EvaluateData.h"
#include "skin_chip/SkinChipData.h"

namespace redeem_test {
namespace {

struct Moved {
    const char* former;
    const char* key;
    const char* json;
};
const Moved kMoved[] = {
    {"__Option_Redeem.RedeemData", "__Option_JsonData.RedeemData", R"({"guideId":1003,"isReceiveGuideVal":true})"},
    {"__Option_Redeem.SkinChipData", "__Option_JsonData.SkinChipData", R"({"guideId":2,"finishGuideReward":true})"},
    {"__Option_Quarn.EvaluateData", "__Option_Tessfold.Scripts.SDK.Evaluate.EvaluateData", R"({"evaluateGuide":1})"},
};

TEST_F(RedeemTest, RecordsUnderTheirFormerKeysMoveToTheirOwnInOneCommit) {
    for (const Moved& m : kMoved) {
        app->prefs().DeleteKey(m.key);
        app->prefs().SetString(m.former, Master::Base64::Encode(m.json));
    }
    app->prefs().Save();
    Restart();
    std::vector<engine::PlayerPrefs::Changes> commits;
    app->prefs().onHand = [&](const engine::PlayerPrefs::Changes& changes, bool) { commits.push_back(changes); };

    using Master::SDataManager;
    EXPECT_EQ(redeem->guideId(), 1003);
    EXPECT_TRUE(SDataManager::GetOption<Redeem::SkinChipData>().data.finishGuideReward);
    EXPECT_EQ(SDataManager::GetOption<Quarn::EvaluateData>().data.evaluateGuide, 1);
    app->Frames(2);
    ASSERT_EQ(commits.size(), 1u);
    for (const Moved& m : kMoved) {
        SCOPED_TRACE(m.key);
        EXPECT_EQ(commits[0].at(m.former), std::nullopt);
        EXPECT_TRUE(commits[0].at(m.key).has_value());
        EXPECT_FALSE(app->prefs().HasKey(m.former));
    }

    Restart();
    EXPECT_EQ(redeem->guideId(), 1003);
    EXPECT_EQ(SDataManager::GetOption<Quarn::EvaluateData>().data.evaluateGuide, 1);
}

}  // namespace
}  // namespace redeem_test
