/*
 * Plays the host's side of the bridge on a fake host and checks what the game then hears. A show
 * or listener call hands the fake a callback object, the test fires that object as the host would,
 * and the results reach a shared list when a frame is run. So the advert tests go in the order
 * show, report, frame, compare. The fake's call log is used for the other direction, to see what
 * the game asked for and with which text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "SdkTest.h"
#include "sdk/bridge/Sdk.h"

namespace {

using Quarn::AdAndroidCallbackImp;
using Quarn::AdType;
using Quarn::Mgr;

class HostProxy : public sdk_test::SdkTest {
protected:
    // The member initializers run before this body, so the host is already started when the
    // listener is added. That registration gives the fake its first advert callback, and the
    // listener leaves an "eventN" entry for each report at this position.
    HostProxy() {
        Mgr::Instance().AddAdListener(Position, this, [this](AdType type) {
            heard.push_back("event" + std::to_string(static_cast<int>(type)));
        });
    }
    // The text is copied into the function, so it may run long after the caller's string is gone.
    // It also holds this, so it must not run after the fixture is destroyed.
    std::function<void()> Hear(std::string what) {
        return [this, what] { heard.push_back(what); };
    }
    // The callback handed over last. The listener added in the constructor makes sure there is
    // one; a show at another position would change which object this returns.
    AdAndroidCallbackImp& Callback() { return *host->adCallbacks.back(); }

    static constexpr int Position = 3;
    sdk_test::FakeHost* host = &StartOnFakeHost();
    std::vector<std::string> heard;
};

TEST_F(HostProxy, StartsOnTheBridgeObjectTheClassMapNames) {
    // The order is part of the check: the bridge object is attached before the first event is sent
    // to it.
    EXPECT_EQ(host->calls[0], "AttachBridge:host.Bridge");
    EXPECT_EQ(host->calls[1], "On:GameInit");
    EXPECT_FALSE(Quarn::Sdk::IsEmptyPackage());
}

struct ShowCase {
    const char* what;
    bool cached;
    std::function<void(Mgr&, std::function<void()>, std::function<void()>)> show;
    // Pointer to the host report a row fires, so one loop can drive closes, rewards, fails, shows
    // and clicks alike.
    void (AdAndroidCallbackImp::*report)(int);
    // In order: the show's own function, if it runs, comes before the listener's entry. A rewarded
    // video gives "ok" and then "event1".
    std::vector<std::string> heard;
};

// Which callback each host report runs: rewarded videos pay only on the reward, interstitials run
// their callback on close and only when something was cached to show.
TEST_F(HostProxy, EachShowArmsItsPositionsCallback) {
    using A = AdAndroidCallbackImp;
    // The interstitial and open advert calls take no fail function, so these adapters drop it.
    // That gives all five shows the one signature the table stores.
    auto full = [](Mgr& m, auto ok, auto) { m.ShowAd(Position, nullptr, ok); };
    auto load2Show = [](Mgr& m, auto ok, auto) { m.Load2ShowAd(Position, nullptr, ok); };
    auto open = [](Mgr& m, auto ok, auto) { m.ShowOpenAd(Position, nullptr, ok); };
    auto reward = [](Mgr& m, auto ok, auto fail) { m.ShowRewardAd(Position, nullptr, ok, fail); };
    auto load2Reward = [](Mgr& m, auto ok, auto fail) { m.Load2ShowRewardAd(Position, nullptr, ok, fail); };
    const ShowCase cases[] = {
        {"interstitial closed", true, full, &A::OnAdClosed, {"ok", "event2"}},
        {"interstitial, nothing cached", false, full, &A::OnAdClosed, {"event2"}},
        {"load and show closed", true, load2Show, &A::OnAdClosed, {"ok", "event2"}},
        {"open advert closed", true, open, &A::OnAdClosed, {"ok", "event2"}},
        {"interstitial rewarded", true, full, &A::OnRewarded, {"event1"}},
        {"interstitial failed", true, full, &A::OnAdFail, {"event3"}},
        {"video rewarded", true, reward, &A::OnRewarded, {"ok", "event1"}},
        {"video closed", true, reward, &A::OnAdClosed, {"event2"}},
        {"video failed", true, reward, &A::OnAdFail, {"fail", "event3"}},
        {"video, nothing cached, rewarded", false, load2Reward, &A::OnRewarded, {"ok", "event1"}},
        {"video shown", true, reward, &A::OnAdShow, {"event0"}},
        {"video clicked", true, reward, &A::OnAdClick, {"event4"}},
    };
    for (const ShowCase& c : cases) {
        // Set before the show, because the outcome depends on it: an interstitial closed with
        // nothing cached gives "event2" alone, without "ok".
        host->cached = c.cached;
        heard.clear();
        c.show(Mgr::Instance(), Hear("ok"), Hear("fail"));
        (Callback().*c.report)(Position);
        EXPECT_TRUE(heard.empty()) << c.what << ": ran before the frame";
        app.Frames(1);
        EXPECT_EQ(heard, c.heard) << c.what;
        // A reward, close or fail ends the arming; show and click leave it.
        heard.clear();
        Callback().OnRewarded(Position);
        Callback().OnAdFail(Position);
        app.Frames(1);
        // The listener alone adds two entries here, "event1" and "event3". A video still armed
        // after a show or click adds its "ok" as well, which makes three.
        const bool stillArmed = heard.size() > 2;
        EXPECT_EQ(stillArmed, c.report == &A::OnAdShow || c.report == &A::OnAdClick) << c.what;
    }
}

TEST_F(HostProxy, OnePositionOneCallbackAndTheLatestShowWins) {
    Mgr::Instance().ShowRewardAd(Position, nullptr, Hear("first"), Hear("first fail"));
    Mgr::Instance().ShowRewardAd(Position, nullptr, Hear("second"), Hear("second fail"));
    Mgr::Instance().ShowRewardAd(Position + 1, nullptr, Hear("other"), Hear("other fail"));
    ASSERT_EQ(host->adCallbacks.size(), 4u);  // the listener's, then three shows
    // Shows at one position reuse one callback object, and a later show replaces the functions an
    // earlier one left in it. That is why "first" is not heard below, while position 4 gets an
    // object of its own.
    EXPECT_EQ(host->adCallbacks[0], host->adCallbacks[1]);
    EXPECT_EQ(host->adCallbacks[1], host->adCallbacks[2]);
    EXPECT_NE(host->adCallbacks[2], host->adCallbacks[3]);
    EXPECT_EQ(host->adCallbacks[3]->InterfaceName, "host.IAdCallback");

    // A report for another position is not this callback's.
    host->adCallbacks[0]->OnRewarded(Position + 1);
    app.Frames(1);
    // The listener's entry is missing too, so a report with the wrong position is dropped whole
    // and not just kept from the show's function.
    EXPECT_TRUE(heard.empty());
    host->adCallbacks[0]->OnRewarded(Position);
    app.Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "event1"}));
}

TEST_F(HostProxy, ReportsFromHostThreadsKeepTheirOwnTypesAndOrder) {
    Mgr::Instance().ShowRewardAd(Position, nullptr, Hear("reward"), Hear("fail"));
    std::thread hostThread([this] {
        Callback().OnAdShow(Position);
        Callback().OnRewarded(Position);
        Callback().OnAdClosed(Position);
    });
    // Joining first means the list is not read while the host thread is still running. The three
    // reports then wait, in the order they were made, for a single frame.
    hostThread.join();
    EXPECT_TRUE(heard.empty());
    app.Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"event0", "reward", "event1", "event2"}));
}

TEST_F(HostProxy, TheInterstitialIsStillAskedForWhenNothingIsCached) {
    host->cached = false;
    host->showAnswer = true;
    // The result is the host's own answer, not the cache state: with nothing cached, ShowAd
    // returns true here and Load2ShowAd returns false once showAnswer is changed.
    EXPECT_TRUE(Mgr::Instance().ShowAd(Position, nullptr, Hear("ok")));
    host->showAnswer = false;
    EXPECT_FALSE(Mgr::Instance().Load2ShowAd(Position, nullptr, Hear("ok")));
    EXPECT_EQ(host->calls.back(), "Load2ShowAd:3:null");
}

TEST_F(HostProxy, StatisticsGoAsText) {
    Quarn::AdEvent event;
    event.Put("a", 1).Put("b", 2);
    Mgr& mgr = Mgr::Instance();
    mgr.ShowAd(1, &event, [] {});
    mgr.Load2ShowRewardAd(2, nullptr, [] {}, [] {});
    mgr.Load2ShowBanner(4, &event);
    mgr.AdPageShow(5, &event);
    mgr.AdPageClick(6, nullptr);
    // Only the last five calls are compared, one for each request above, since starting the host
    // and adding the listener have already logged others. An event travels as its text and a null
    // event pointer as the word null.
    const std::vector<std::string> sent(host->calls.end() - 5, host->calls.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"ShowAd:1:a,1#b,2#", "Load2ShowRewardAd:2:null", "Load2ShowBanner:4:a,1#b,2#",
                                              "AdPageShow:5:a,1#b,2#", "AdPageClick:6:null"}));
}

TEST_F(HostProxy, EachAbNameHasTheLatestCallbackMadeForIt) {
    std::vector<std::string> ab;
    Mgr::Instance().AddAbListener("eid", this, [&](bool cache) { ab.push_back(cache ? "eid cache" : "eid"); });
    Mgr::Instance().AddAbListener("rate", this, [&](bool) { ab.push_back("rate"); });
    // One callback for each name, in the order the names were added, so index 0 belongs to "eid".
    ASSERT_EQ(host->abCallbacks.size(), 2u);
    auto& eid = *host->abCallbacks[0];
    EXPECT_EQ(eid._abName, "eid");
    EXPECT_EQ(eid.InterfaceName, "host.IAbCallback");

    eid.OnAbSuccess("rate", true);  // another name's news is not this callback's
    app.Frames(1);
    EXPECT_TRUE(ab.empty());
    eid.OnAbSuccess("eid", true);
    app.Frames(1);
    EXPECT_EQ(ab, (std::vector<std::string>{"eid cache"}));

    Mgr::Instance().RemoveAbListener("eid", this);
    // Removing the listener sends the host nothing, so the registration of "rate" is still the
    // last call in the log.
    EXPECT_EQ(host->calls.back(), "AddAbListener:rate:host.IAbCallback");
}

TEST_F(HostProxy, SharingNeedsAShareInterfaceAndSwallowsTheHostsRefusal) {
    std::vector<std::string> shared;
    // Joins the seven arguments with colons. "2:0:0:0:True:False:12.5" reads as type 2, reward
    // type 0, reward value 0, animation 0, share on, cross off and balance 12.5.
    auto action = [&](Quarn::ShareType type, int rewardType, double rewardVal, int animType, bool share, bool cross,
                      double balance) {
        shared.push_back(std::to_string(static_cast<int>(type)) + ":" + std::to_string(rewardType) + ":" +
                         Master::Util::ToText(rewardVal) + ":" + std::to_string(animType) + ":" +
                         Master::Util::ToText(share) + ":" + Master::Util::ToText(cross) + ":" +
                         Master::Util::ToText(balance));
    };
    // While this is set the fake turns down the callback object. The caller must not see that as
    // an exception, and a later call must still be able to register.
    host->refuseObjects = true;
    EXPECT_NO_THROW(Mgr::Instance().SetFissionListener(action));
    host->refuseObjects = false;
    Mgr::Instance().SetFissionListener(action);
    EXPECT_EQ(host->calls.back(), "SetObject:SetFissionListener:host.IShareCallback");

    // Each report sends the last values of all three.
    host->share->OnFissionSwitchStateChange(true, false, 12.5);
    host->share->ShowIconAnimation(2);
    host->share->ShowFissionRewardAnimation(1, 0.5);
    app.Frames(1);
    // The second entry keeps True, False and 12.5 from the switch report, and the third keeps
    // animation 2 from the icon report, although neither call passed those values.
    EXPECT_EQ(shared, (std::vector<std::string>{"2:0:0:0:True:False:12.5", "1:0:0:2:True:False:12.5",
                                                "0:1:0.5:2:True:False:12.5"}));

    app.Restart();
    auto fake = std::make_unique<sdk_test::FakeHost>();
    // This class map names the bridge and nothing else. Without a share interface no callback can
    // be made, so the fake's share pointer has to stay null.
    fake->activityText = R"({"bridge":"host.Bridge"})";
    // Taken before the move below, which passes ownership of the fake to the proxy and leaves the
    // local pointer null.
    auto& noShare = *fake;
    Mgr::Instance().Start(std::make_unique<Quarn::HostProxy>(std::move(fake)));
    Mgr::Instance().SetFissionListener(action);
    EXPECT_EQ(noShare.share, nullptr);
}

}  // namespace
