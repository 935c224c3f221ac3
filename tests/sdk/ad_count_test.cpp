// The advert counters: uses per placement and their daily allowances, the play counts, the new day.
#include "ad_fixture.h"
#include "presenter/option/SDataManager.h"

namespace {

using ad_test::AdTest;
using Quarn::SdkIdentify;
using Quarn::UsedType;

// Drives the presenter's counters by hand and through played adverts, then reads them back after a
// restart or a new day. Two kinds of number are kept apart: uses per placement and UsedType, which
// feed the allowances, and play counts for rewarded and full adverts. Both have a total and a
// daily value. The expected figures rest on the ji_2 and ji_3 entries of kConfigure, so changing
// those maximums or reset flags changes the results here.
class AdCount : public AdTest {};

TEST_F(AdCount, OnlyUsesThatAreNotVideosAreCountedByHand) {
    Boot();
    Ad().AddCount(SdkIdentify::ji_2, UsedType::FREE, 2);
    Ad().AddCount(SdkIdentify::ji_2, UsedType::BUY, 1);
    Ad().AddCount(SdkIdentify::ji_2, UsedType::AD, 4);  // videos count themselves when they reward
    EXPECT_EQ(Ad().GetTotalCount(SdkIdentify::ji_2, UsedType::FREE), 2);
    EXPECT_EQ(Ad().GetDailyCount(SdkIdentify::ji_2, UsedType::BUY), 1);
    EXPECT_EQ(Ad().GetTotalCount(SdkIdentify::ji_2, UsedType::AD), 0);
    // Free and bought uses leave the play counts alone.
    EXPECT_EQ(Ad().totalRewardAdPlayCount(), 0);

    // The keys are "AD_" + use + "_" + placement.
    app->Frames(1);
    Restart();
    // A restart alone is not a new day, so today's uses are still there.
    EXPECT_EQ(Ad().GetDailyCount(SdkIdentify::ji_2, UsedType::FREE), 2);
    Master::SDataOption<Quarn::AdData>& option = Master::SDataManager::GetOption<Quarn::AdData>();
    // Comparing the whole map also proves that the refused AD use left no entry behind.
    EXPECT_EQ(option.data.totalCounts, (std::map<std::string, int>{{"AD_BUY_ji_2", 1}, {"AD_FREE_ji_2", 2}}));
}

TEST_F(AdCount, TheAllowanceIsTheFirstMatchingMaximumLessTodaysUsesAndNeverBelowZero) {
    Boot();
    // ji_2 lists FREE twice, with 3 and then 9, and the 3 wins: after 2 uses 3 - 2 = 1 is left,
    // and after 5 uses 3 - 5 = -2 is raised to 0. For ji_3 one free use leaves 2 - 1 = 1 and does
    // not touch the 5 videos.
    const struct {
        SdkIdentify adkey;
        int freeUses;
        Quarn::ValidAdCountResult expected;  // max free, ad, buy, then valid free, ad, buy
    } cases[] = {
        {SdkIdentify::ji_2, 0, {3, 0, 0, 3, 0, 0}},
        {SdkIdentify::ji_2, 2, {3, 0, 0, 1, 0, 0}},
        {SdkIdentify::ji_2, 5, {3, 0, 0, 0, 0, 0}},
        {SdkIdentify::ji_3, 1, {2, 5, 0, 1, 5, 0}},
        {SdkIdentify::ji_6, 0, {0, 0, 0, 0, 0, 0}},  // not configured
    };
    for (const auto& c : cases) {
        // The cases share one boot, so today's uses are emptied to make freeUses the whole of what
        // was used.
        Master::SDataManager::GetOption<Quarn::AdData>().data.dailyCounts.clear();
        Ad().AddCount(c.adkey, UsedType::FREE, c.freeUses);
        const Quarn::ValidAdCountResult result = Ad().GetValidAdCountResult(c.adkey);
        const auto& e = c.expected;
        const std::string label = Quarn::ToString(c.adkey) + " after " + std::to_string(c.freeUses);
        EXPECT_EQ(result.maxFreeCount, e.maxFreeCount) << label;
        EXPECT_EQ(result.maxAdCount, e.maxAdCount) << label;
        EXPECT_EQ(result.maxBuyCount, e.maxBuyCount) << label;
        EXPECT_EQ(result.validFreeCount, e.validFreeCount) << label;
        EXPECT_EQ(result.validAdCount, e.validAdCount) << label;
        EXPECT_EQ(result.validBuyCount, e.validBuyCount) << label;
    }
    EXPECT_EQ(Ad().GetMaxCount(SdkIdentify::ji_2, UsedType::FREE), 3);
}

// Only uses configured to reset daily get their allowance back; totals are kept.
TEST_F(AdCount, ANewDayResetsTodaysPlayCountsAndTheDailyUsesConfiguredToReset) {
    Boot();
    Ad().CheckShowReward(SdkIdentify::ji_3, {}, {});
    // Plays the host's part: the callback kept by the request above counts the video.
    host->reward();
    // fl_2 has no configured filters, so this show is certain and brings the total to one video
    // plus one interstitial.
    EXPECT_TRUE(Ad().CheckShowFull(SdkIdentify::fl_2, {}));
    Ad().AddCount(SdkIdentify::ji_3, UsedType::FREE, 2);
    Ad().AddCount(SdkIdentify::ji_2, UsedType::FREE, 3);
    EXPECT_EQ(Ad().GetValidAdCountResult(SdkIdentify::ji_3).validFreeCount, 0);

    Master::SPlayer::instance().OnNewDay();
    EXPECT_EQ(Ad().dailyAdPlayCount(), 0);
    EXPECT_EQ(Ad().totalAdPlayCount(), 2);
    // The AD entry of ji_3 has NeedResetEverDay set, so today's count falls to 0 while the total
    // stays 1.
    EXPECT_EQ(Ad().GetDailyCount(SdkIdentify::ji_3, UsedType::AD), 0);
    EXPECT_EQ(Ad().GetTotalCount(SdkIdentify::ji_3, UsedType::AD), 1);
    EXPECT_EQ(Ad().GetDailyCount(SdkIdentify::ji_2, UsedType::FREE), 0);
    // ji_3's free uses are not reset daily: that allowance never recovers.
    EXPECT_EQ(Ad().GetDailyCount(SdkIdentify::ji_3, UsedType::FREE), 2);
    EXPECT_EQ(Ad().GetValidAdCountResult(SdkIdentify::ji_3).validFreeCount, 0);
}

TEST_F(AdCount, WritingAPlayCountIsKept) {
    Boot();
    Ad().SetTotalRewardAdPlayCount(7);
    Ad().SetDailyRewardAdPlayCount(2);
    Ad().SetTotalFullAdPlayCount(5);
    Ad().SetDailyFullAdPlayCount(1);
    Restart();
    // The combined figures are sums of rewarded and full plays: 7 + 5 = 12 in total and 2 + 1 = 3
    // today.
    EXPECT_EQ(Ad().totalAdPlayCount(), 12);
    EXPECT_EQ(Ad().dailyAdPlayCount(), 3);
}

}  // namespace
