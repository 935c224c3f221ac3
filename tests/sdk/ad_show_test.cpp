// Showing adverts: the rewarded video from the offering page to the reward, interstitials and the
// open advert, the test panel's free adverts, and placements that are not configured.
#include "ad_fixture.h"
#include "sdk/ad/BannerAd.h"
#include "sdk/bridge/DefaultProxy.h"
#include "sdk/bridge/Sdk.h"

namespace {

using ad_test::AdTest;
using Quarn::AdType;
using Quarn::Mgr;
using Quarn::SdkIdentify;

// Follows an advert from the request to its outcome by comparing what the host was asked, what the
// presenter announced and which counters moved. Requests go through the presenter to the bridge's
// host. Tests with the recording host then play its part themselves, by running the callbacks it
// kept or posting advert events to a position. Announcements and the caller's callbacks land in
// one events list, so their relative order is checked too. Listen belongs to one presenter and has
// to be repeated after a Restart.
class AdShow : public AdTest {
protected:
    // Every announcement of the presenter, in order, with the reward action's own entry.
    void Listen() {
        auto& listener = Ad().listener;
        listener.OnVideoAdReward(this, [this](SdkIdentify adkey) { events.push_back("video:" + Quarn::ToString(adkey)); });
        listener.OnRewardAdFinish(this, [this] { events.push_back("rewardFinish"); });
        listener.OnFullAdFinish(this, [this] { events.push_back("fullFinish"); });
    }
    // The text is captured by value because the action may run long after Note has returned.
    std::function<void()> Note(std::string what) {
        return [this, what] { events.push_back(what); };
    }
    std::vector<std::string> events;
};

// On desktop the simulated host rewards at once, without any advert event.
TEST_F(AdShow, ARewardedVideoOnTheDesktopHostRewardsAtOnce) {
    Boot();
    // Replaces the recording host, so nothing in this test may be expected in host->calls until
    // Restart installs a new one.
    Mgr::Instance().Start(std::make_unique<Quarn::DefaultProxy>());
    Listen();
    Ad().PreShow(SdkIdentify::ji_3);
    Ad().CheckShowReward(SdkIdentify::ji_3, Note("reward"), Note("fail"));
    // The caller's reward action runs before the presenter announces anything.
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "rewardFinish", "video:ji_3"}));
    EXPECT_EQ(Ad().totalRewardAdPlayCount(), 1);
    EXPECT_EQ(Ad().dailyRewardAdPlayCount(), 1);
    EXPECT_EQ(Ad().GetTotalCount(SdkIdentify::ji_3, Quarn::UsedType::AD), 1);
    EXPECT_EQ(Ad().GetDailyCount(SdkIdentify::ji_3, Quarn::UsedType::AD), 1);
    EXPECT_EQ(Quarn::Sdk::GetRewardAdTimes(), 1);

    // The record reaches the store as the option "Ad.Bean.AdData".
    Restart();
    EXPECT_EQ(Ad().totalRewardAdPlayCount(), 1);
    EXPECT_EQ(Ad().GetTotalCount(SdkIdentify::ji_3, Quarn::UsedType::AD), 1);
    EXPECT_TRUE(app->prefs().HasKey("__Option_Ad.Bean.AdData"));
}

TEST_F(AdShow, ARewardedVideoOnAPhoneHostReportsThePageThenCountsTheShowAndTheReward) {
    Boot();
    Listen();
    // Drops whatever the start recorded, so that the list below can be compared whole.
    host->calls.clear();
    Quarn::AdEvent statistics;
    statistics.Put("from", "revive");
    Ad().PreShow(SdkIdentify::ji_3, &statistics);
    Ad().CheckShowReward(SdkIdentify::ji_3, Note("reward"), Note("fail"), &statistics);
    // The placement's key is added to the caller's statistics as ext_key1. The listener is
    // registered before the show is requested, so an event that arrives during the show finds it.
    EXPECT_EQ(host->calls, (std::vector<std::string>{
                               "AdPageShow:3:from,revive#ext_key1,ji_3#",
                               "LoadAd:3",
                               "AdPageClick:3:from,revive#ext_key1,ji_3#",
                               "AddAdListener:3",
                               "Load2ShowRewardAd:3:from,revive#ext_key1,ji_3#",
                           }));
    EXPECT_TRUE(events.empty());

    // The show event moves only the position's daily show count. The reward comes separately,
    // through the callback.
    Mgr::Instance().PostAdListener(3, AdType::AdShow);
    EXPECT_EQ(Ad().GetPosition(SdkIdentify::ji_3)->dailyCount, 1);
    EXPECT_EQ(Pref("Daily_Count_ji_3"), 1);
    host->reward();
    Mgr::Instance().PostAdListener(3, AdType::AdReward);
    // Each entry appears once although both the callback and the AdReward event arrived: the event
    // ends the listening and announces nothing more.
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "rewardFinish", "video:ji_3"}));

    // The video is over: the position no longer listens, and the next request has no page to click.
    Mgr::Instance().PostAdListener(3, AdType::AdShow);
    EXPECT_EQ(Ad().GetPosition(SdkIdentify::ji_3)->dailyCount, 1);
    host->calls.clear();
    Ad().CheckShowReward(SdkIdentify::ji_3, {}, {});
    EXPECT_FALSE(host->CalledStartingWith("AdPageClick"));
}

// Asking twice before the host answers keeps one listener; a failed video ends the listening too.
TEST_F(AdShow, RepeatedRequestsListenOnceAndAFailEndsTheVideo) {
    Boot();
    Listen();
    Ad().CheckShowReward(SdkIdentify::ji_3, Note("reward"), Note("fail"));
    Ad().CheckShowReward(SdkIdentify::ji_3, Note("reward"), Note("fail"));
    Mgr::Instance().PostAdListener(3, AdType::AdShow);
    // Two listeners would have made this 2.
    EXPECT_EQ(Ad().GetPosition(SdkIdentify::ji_3)->dailyCount, 1);

    // The second request replaced the callbacks the host had kept, so only one fail can run.
    host->fail();
    Mgr::Instance().PostAdListener(3, AdType::AdFail);
    EXPECT_EQ(events, (std::vector<std::string>{"fail"}));
    Mgr::Instance().PostAdListener(3, AdType::AdShow);
    EXPECT_EQ(Ad().GetPosition(SdkIdentify::ji_3)->dailyCount, 1);
    EXPECT_EQ(Ad().totalRewardAdPlayCount(), 0);
}

TEST_F(AdShow, TheTestPanelsFreeAdvertsPassTheHostOnlyInTestMode) {
    Boot();
    Listen();
    Ad().Test_FREE_VIDEO = true;
    Ad().Test_FREE_FULL = true;
    host->calls.clear();
    Master::Util::SetIsTestMode(true);
    Ad().CheckShowReward(SdkIdentify::ji_3, Note("reward"), Note("fail"));
    bool closed = false;
    // A free interstitial is counted and announced, yet the answer is false and the close action
    // never runs, so a caller must not wait for that action.
    EXPECT_FALSE(Ad().CheckShowFull(SdkIdentify::fl_1, [&] { closed = true; }));
    EXPECT_TRUE(host->calls.empty());
    EXPECT_FALSE(closed);
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "rewardFinish", "video:ji_3", "fullFinish"}));
    EXPECT_EQ(Ad().totalFullAdPlayCount(), 1);
    EXPECT_EQ(Ad().dailyFullAdPlayCount(), 1);

    // Both flags are still set. Leaving test mode is enough to send the request to the host again.
    Master::Util::SetIsTestMode(false);
    EXPECT_TRUE(Ad().CheckShowFull(SdkIdentify::fl_1, {}));
    EXPECT_TRUE(host->CalledStartingWith("Load2ShowAd:2"));
    EXPECT_EQ(Ad().totalFullAdPlayCount(), 2);
}

TEST_F(AdShow, AnInterstitialTheHostShowsIsCountedAndAnnounced) {
    Boot();
    Listen();
    Quarn::AdEvent statistics;
    statistics.Put("a", 1);
    bool closed = false;
    EXPECT_TRUE(Ad().CheckShowFull(SdkIdentify::fl_1, [&] { closed = true; }, &statistics));
    // ext_key1 is added to a copy, which is why the caller's own event keeps its single entry
    // below.
    EXPECT_TRUE(host->Called("Load2ShowAd:2:a,1#ext_key1,fl_1#"));
    EXPECT_EQ(statistics.ToString(), "a,1#");  // the caller's statistics stay its own
    // The announcement comes when the host accepts the show, not when the advert closes.
    EXPECT_EQ(events, (std::vector<std::string>{"fullFinish"}));
    EXPECT_EQ(Ad().totalAdPlayCount(), 1);
    EXPECT_EQ(Ad().dailyAdPlayCount(), 1);
    EXPECT_FALSE(closed);
    host->close();  // the host runs the close callback when the advert closes
    EXPECT_TRUE(closed);

    host->showAnswer = false;
    EXPECT_FALSE(Ad().CheckShowFull(SdkIdentify::fl_1, {}));
    EXPECT_EQ(Ad().totalFullAdPlayCount(), 1);
}

TEST_F(AdShow, PlacementsWithoutAPositionOfTheirKindDoNothing) {
    Boot();
    Listen();
    host->calls.clear();
    Ad().PreShow(SdkIdentify::ji_5);
    // Neither the reward nor the fail action runs for an unknown placement, so the caller hears
    // nothing at all.
    Ad().CheckShowReward(SdkIdentify::ji_5, Note("reward"), Note("fail"));
    EXPECT_FALSE(Ad().CheckShowFull(SdkIdentify::fl_3, Note("close")));
    EXPECT_FALSE(Ad().CheckShowFull(SdkIdentify::fl_0, Note("close")));  // a banner entry makes no position
    EXPECT_FALSE(Ad().CheckShowFull(SdkIdentify::ji_3, Note("close")));  // a rewarded placement is not an interstitial
    Ad().PreShow(SdkIdentify::fl_1);
    Ad().CheckShowReward(SdkIdentify::fl_1, Note("reward"), Note("fail"));
    // Uses of a placement that is not configured are dropped, so the total read below stays 0.
    Ad().AddCount(SdkIdentify::ji_5, Quarn::UsedType::FREE, 1);
    EXPECT_TRUE(host->calls.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Ad().GetTotalCount(SdkIdentify::ji_5, Quarn::UsedType::FREE), 0);
    EXPECT_EQ(Ad().GetPosition(SdkIdentify::fl_0), nullptr);
}

TEST_F(AdShow, WithoutAnAdvertConfigurationNothingIsShownOrCounted) {
    // No file is written, and the assets directory is new for each test, so the presenter finds no
    // configuration. An earlier Boot in the same test would have left one there.
    Boot(nullptr);
    Listen();
    host->calls.clear();
    Ad().CheckShowReward(SdkIdentify::ji_3, Note("reward"), Note("fail"));
    EXPECT_FALSE(Ad().CheckShowFull(SdkIdentify::fl_1, Note("close")));
    EXPECT_FALSE(Ad().ShowOpenAd());
    EXPECT_TRUE(host->calls.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Ad().totalAdPlayCount(), 0);
    EXPECT_TRUE(Logged("AdSdkPresenter->no SdkConfigure: adverts are off"));
}

// The open advert is filtered when it is preloaded at start, and shown on entering the main scene.
TEST_F(AdShow, TheOpenAdvertShowsOnEnteringTheMainSceneAfterItsFirstTimeGrace) {
    // The filter has no ControllerKey, so its threshold is the default of 1. Two interstitial and
    // two rewarded entries are listed to show that entering the main scene loads each kind once,
    // not once per placement.
    const char* configure = R"({"AdConfigures":[
      {"SdkAdConfigureType":"Reward","StatictKey":"ji_2"},
      {"SdkAdConfigureType":"Open","StatictKey":"op_0","AdFilterConfigures":[
        {"SdkFilterConfigureType":"FirstNoShow","DefaultContent":1}]},
      {"SdkAdConfigureType":"Full","StatictKey":"fl_4"},
      {"SdkAdConfigureType":"Full","StatictKey":"fl_5"},
      {"SdkAdConfigureType":"Reward","StatictKey":"ji_3"}]})";
    Boot(configure);
    Listen();
    host->calls.clear();
    Master::SPlayer::instance().OnEnterMainScene();
    EXPECT_EQ(host->calls, (std::vector<std::string>{"On:GameEnter", "LoadAd:2", "LoadAd:3"}));
    // The preload at the first start saw 0 earlier checks, below 1, so there was no open advert to
    // show. The restart keeps that record, and the second preload sees 1 and passes.
    EXPECT_EQ(Ad().totalFullAdPlayCount(), 0);

    Restart();  // the second start is past the grace
    Listen();
    host->calls.clear();
    Master::SPlayer::instance().OnEnterMainScene();
    EXPECT_TRUE(host->Called("ShowOpenAd:1:ext_key1,op_0#"));
    EXPECT_EQ(events, (std::vector<std::string>{"fullFinish"}));
    EXPECT_EQ(Ad().totalFullAdPlayCount(), 1);
    // The show used up the preload, so asking again without another start gives nothing.
    EXPECT_FALSE(Ad().ShowOpenAd());  // one preload, one show
}

// An open advert may stand behind an interstitial placement; its filters were asked at the preload.
TEST_F(AdShow, AnInterstitialPlacementConfiguredAsOpenAdvertShowsOncePerPreload) {
    Boot(R"({"AdConfigures":[{"SdkAdConfigureType":"Open","StatictKey":"fl_0","AdFilterConfigures":[
        {"SdkFilterConfigureType":"CountInterval","DefaultContent":5}]}]})");
    // The request is the one for interstitials, but the entry's kind is Open, so the host receives
    // ShowOpenAd at position 1. The count filter let the preload pass because no show had been
    // recorded.
    EXPECT_TRUE(Ad().CheckShowFull(SdkIdentify::fl_0, {}));
    EXPECT_TRUE(host->Called("ShowOpenAd:1:ext_key1,fl_0#"));
    EXPECT_EQ(Ad().totalFullAdPlayCount(), 1);
    // Showing the open advert restarts its count record, as for an interstitial.
    EXPECT_EQ(Pref("AdFilter_Count__fl_0"), 0);
    EXPECT_FALSE(Ad().CheckShowFull(SdkIdentify::fl_0, {}));
}

TEST_F(AdShow, ABannerLoadsOnceAndThenOnlyChangesVisibility) {
    Boot();
    // Built directly, because the presenter makes no position for banner entries.
    Quarn::BannerAd banner("banner", 4);
    const struct {
        bool visible;
        std::vector<std::string> calls;
    } steps[] = {
        {true, {"Load2ShowBanner:4:ext_key1,banner#", "SetBannerVisible:True"}},
        {true, {}},
        {false, {"SetBannerVisible:False"}},
        {false, {}},
        {true, {"SetBannerVisible:True"}},
    };
    for (const auto& step : steps) {
        host->calls.clear();
        banner.SetVisible(step.visible, nullptr);
        EXPECT_EQ(host->calls, step.calls) << step.visible;
    }
    EXPECT_EQ(banner.LogTag(), "[BannerAd,name:banner,pId:4]");
}

}  // namespace
