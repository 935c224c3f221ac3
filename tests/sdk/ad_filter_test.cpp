// The filters that guard interstitials: first-time grace, count and time intervals, their records in
// the preference store, evaluation order and records shared between placements.
#include "ad_fixture.h"

namespace {

using ad_test::AdTest;
using Quarn::SdkIdentify;

// Sends chances to show an interstitial through the presenter and checks three traces of each: the
// answer, the record in the preference store and the log line. A chance passes the filters in a
// fixed order, first-time grace, count, then time, whatever order the configuration lists them in,
// and the first refusal ends it. Only an allowed chance reaches the host, and only a show the host
// accepts restarts the count and time records. Thresholds come from the A/B content given to Boot,
// where a missing member means 0, or from DefaultContent.
class AdFilter : public AdTest {
protected:
    // False can mean a refusal by a filter or by the host; Shows tells the two apart.
    bool Chance(SdkIdentify adkey = SdkIdentify::fl_1) { return Ad().CheckShowFull(adkey, {}); }
    // Counts requests that reached the host, including those it refused. Boot and Restart install
    // a new host, so the number starts again at 0.
    int Shows() const {
        return static_cast<int>(std::count_if(host->calls.begin(), host->calls.end(),
                                              [](const std::string& c) { return c.starts_with("Load2ShowAd"); }));
    }
};

TEST_F(AdFilter, FirstTimeGraceRefusesTheFirstChancesEverAndKeepsLaterFiltersUnasked) {
    Boot(ad_test::kConfigure.c_str(), R"({"first":2,"count":3,"time":60})");
    EXPECT_FALSE(Chance());
    EXPECT_FALSE(Chance());
    EXPECT_EQ(Pref("AdFilter_First__fl_1"), 2);
    // The refusals stopped the evaluation: the count and time filters never saw these chances.
    EXPECT_EQ(Pref("AdFilter_Count__fl_1"), -99);
    EXPECT_FALSE(app->prefs().HasKey("AdFilter_Time__fl_1"));
    EXPECT_EQ(Shows(), 0);
    // hadCheckTimes is the number of chances before this one: the second chance sees 1, below 2,
    // and is refused, while the third sees 2 and passes.
    EXPECT_TRUE(Logged("SdkMgr:[FullAd,name:fl_1,pId:2]---AdFilterFirstNoShow:NO---hadCheckTimes:1---target:2"));

    EXPECT_TRUE(Chance());
    EXPECT_EQ(Pref("AdFilter_First__fl_1"), 3);
    EXPECT_EQ(Shows(), 1);
    EXPECT_TRUE(Logged("SdkMgr:[FullAd,name:fl_1,pId:2]---AdFilterFirstNoShow:YES---hadCheckTimes:2---target:2"));
}

TEST_F(AdFilter, FirstTimeGraceOfZeroAllowsEveryChanceAndStillCountsThem) {
    Boot();
    for (int chance = 1; chance <= 3; ++chance) {
        EXPECT_TRUE(Chance());
        // The record moves even with the grace off.
        EXPECT_EQ(Pref("AdFilter_First__fl_1"), chance);
    }
    EXPECT_TRUE(Logged("SdkMgr:[FullAd,name:fl_1,pId:2]---AdFilterFirstNoShow:YES---target:0"));
}

TEST_F(AdFilter, CountIntervalRefusesTheNextChancesAfterAShow) {
    Boot(ad_test::kConfigure.c_str(), R"({"count":3})");
    EXPECT_TRUE(Chance());  // never shown before
    EXPECT_TRUE(Logged("SdkMgr:[FullAd,name:fl_1,pId:2]---AdFilterCount:YES(Never)---target:3"));
    EXPECT_EQ(Pref("AdFilter_Count__fl_1"), 0);
    for (int chance = 1; chance <= 3; ++chance) {
        EXPECT_FALSE(Chance()) << chance;
        EXPECT_EQ(Pref("AdFilter_Count__fl_1"), chance);
    }
    // The count is logged before it is raised: the third refusal sees 2 and stores 3, and the next
    // chance sees 3, meets the target and shows.
    EXPECT_TRUE(Logged("SdkMgr:[FullAd,name:fl_1,pId:2]---AdFilterCount:NO---hasCount:2---target:3"));
    EXPECT_TRUE(Chance());
    EXPECT_EQ(Pref("AdFilter_Count__fl_1"), 0);
    EXPECT_EQ(Shows(), 2);
}

// An allowed chance that the host does not show moves no record: the next chance is allowed too.
TEST_F(AdFilter, AChanceTheHostRefusesLeavesRecordsAndCountersAlone) {
    Boot(ad_test::kConfigure.c_str(), R"({"count":3,"time":60})");
    // Must follow Boot, which replaces the host and with it this answer.
    host->showAnswer = false;
    EXPECT_FALSE(Chance());
    EXPECT_FALSE(Chance());
    // Two requests prove that the filters let both chances through and that the host alone said
    // no.
    EXPECT_EQ(Shows(), 2);
    EXPECT_EQ(Pref("AdFilter_Count__fl_1"), -99);
    EXPECT_FALSE(app->prefs().HasKey("AdFilter_Time__fl_1"));
    EXPECT_EQ(Ad().totalFullAdPlayCount(), 0);
    EXPECT_EQ(Ad().GetPosition(SdkIdentify::fl_1)->dailyCount, 0);
}

TEST_F(AdFilter, TimeIntervalMeasuresTheDistanceEitherWaySoASetBackClockDoesNotLockAdvertsOut) {
    Boot(ad_test::kConfigure.c_str(), R"({"time":60})");
    app->Seconds(90);
    // Read just before the show, so that it equals the time the filter stores.
    const int64_t shownAt = Master::Util::localTimeStampMill();
    EXPECT_TRUE(Chance());
    EXPECT_EQ(app->prefs().GetString("AdFilter_Time__fl_1"), std::to_string(shownAt));
    app->Seconds(30);
    EXPECT_FALSE(Chance());
    // The colon before the threshold is a full-width character, and Logged compares whole lines,
    // so an ASCII colon would not match.
    EXPECT_TRUE(Logged("SdkMgr:[FullAd,name:fl_1,pId:2]---AdFilterTime:NO---hasTime:30's---target：60"));

    // The restarted device clock stands 90 seconds before the show.
    Restart();
    ASSERT_EQ(shownAt - Master::Util::localTimeStampMill(), 90000);
    // The distance is taken without its sign: 90 seconds is at least 60, where a signed -90 would
    // refuse until the clock caught up.
    EXPECT_TRUE(Chance());
    EXPECT_TRUE(Logged("SdkMgr:[FullAd,name:fl_1,pId:2]---AdFilterTime:YES---hasTime:90's---target：60"));
}

TEST_F(AdFilter, PlacementsNamingTheSameRecordShareItAndItsThreshold) {
    Boot(R"({"AdConfigures":[
      {"SdkAdConfigureType":"Full","StatictKey":"fl_1","AdFilterConfigures":[
        {"SdkFilterConfigureType":"CountInterval","SaveKey":"full","ControllerKey":"count","DefaultContent":2}]},
      {"SdkAdConfigureType":"Full","StatictKey":"fl_4","AdFilterConfigures":[
        {"SdkFilterConfigureType":"CountInterval","SaveKey":"full","DefaultContent":7}]}]})");
    auto* one = Ad().GetPosition(SdkIdentify::fl_1);
    auto* other = Ad().GetPosition(SdkIdentify::fl_4);
    ASSERT_TRUE(one && other);
    // Each list ends with its one configured filter, so equal last elements mean that both
    // placements hold the same one.
    EXPECT_EQ(one->AdFilters.back(), other->AdFilters.back());

    EXPECT_TRUE(Chance(SdkIdentify::fl_1));
    EXPECT_FALSE(Chance(SdkIdentify::fl_4));  // the show on fl_1 restarted the shared count
    EXPECT_FALSE(Chance(SdkIdentify::fl_1));
    // The show stored 0 and the two refusals, one from each placement, raised it to 2. Under
    // fl_4's own 7 the next chance would still be refused.
    EXPECT_EQ(Pref("AdFilter_Count__full"), 2);
    EXPECT_TRUE(Chance(SdkIdentify::fl_4));  // the first placement's threshold, 2, holds for both
    EXPECT_FALSE(app->prefs().HasKey("AdFilter_Count__fl_1"));
}

TEST_F(AdFilter, RecordsAndTodaysShowCountOutliveARestartAndANewDay) {
    Boot(ad_test::kConfigure.c_str(), R"({"count":1})");
    EXPECT_TRUE(Chance());
    EXPECT_EQ(Ad().GetPosition(SdkIdentify::fl_1)->dailyCount, 1);
    Restart();
    Master::SPlayer::instance().OnNewDay();
    EXPECT_EQ(Ad().GetPosition(SdkIdentify::fl_1)->dailyCount, 1);
    EXPECT_EQ(Pref("Daily_Count_fl_1"), 1);
    // The stored count of 0 is below 1, so this is refused. Had the record been lost, the
    // placement would count as never shown and pass.
    EXPECT_FALSE(Chance());
    EXPECT_TRUE(Chance());
    EXPECT_EQ(Pref("Daily_Count_fl_1"), 2);
}

TEST_F(AdFilter, APlacementWithoutFiltersIsAlwaysAllowed) {
    Boot(ad_test::kConfigure.c_str(), R"({"first":5,"count":5,"time":600})");
    for (int chance = 0; chance < 3; ++chance) EXPECT_TRUE(Chance(SdkIdentify::fl_2));
}

}  // namespace
