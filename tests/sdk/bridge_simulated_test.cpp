/*
 * Tests the two bridges that answer by themselves, EmptyProxy and DefaultProxy. They run advert
 * functions, the network time listener and the share report inside the call, so results are
 * compared straight away without running a frame. The desktop bridge is started through
 * OnGameInit, the empty one by passing it to Start. Fixed answers to flag and string queries are
 * checked too, including those for unknown keys.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SdkTest.h"
#include "sdk/bridge/EmptyProxy.h"
#include "sdk/bridge/Sdk.h"

namespace {

using Quarn::Mgr;
using Quarn::Sdk;

class SimulatedHosts : public sdk_test::SdkTest {};

// What both hosts without a native SDK answer alike.
TEST_F(SimulatedHosts, AdvertsSucceedAtOnceAndAreCounted) {
    for (bool empty : {true, false}) {
        // Both rounds expect the same advert counts, so neither may carry over what the other has
        // counted.
        app.Restart();
        // The two branches make pointers of different types. Naming the interface type in the
        // first gives the second something to convert to.
        Mgr::Instance().Start(empty ? std::unique_ptr<Quarn::IBridge>(std::make_unique<Quarn::EmptyProxy>())
                                    : std::make_unique<Quarn::DefaultProxy>());
        Mgr& mgr = Mgr::Instance();
        std::vector<std::string> ran;
        auto ok = [&] { ran.push_back("ok"); };
        auto fail = [&] { ran.push_back("fail"); };
        // The three calls that are not rewarded return false and still run "ok". A false result
        // therefore does not mean that the function was skipped.
        EXPECT_FALSE(mgr.Load2ShowAd(7, nullptr, ok));
        EXPECT_FALSE(mgr.ShowAd(7, nullptr, ok));
        EXPECT_FALSE(mgr.ShowOpenAd(1, nullptr, ok));
        EXPECT_TRUE(mgr.ShowRewardAd(0, nullptr, ok, fail));
        mgr.Load2ShowRewardAd(0, nullptr, ok, fail);
        // Five calls give five entries of "ok" and none of "fail". The counters differ: the first
        // three calls add up to one full advert, while both rewarded calls are counted.
        EXPECT_EQ(ran, std::vector<std::string>(5, "ok"));
        EXPECT_EQ(Sdk::GetFullAdTimes(), 1);
        EXPECT_EQ(Sdk::GetRewardAdTimes(), 2);
        EXPECT_TRUE(mgr.HadCache(9));
        EXPECT_EQ(Sdk::GetNotchScreen(), 0);
    }
}

TEST_F(SimulatedHosts, AnswerTheFixedQueries) {
    Sdk::OnGameInit();
    const struct {
        const char* key;
        bool answer;
    } flags[] = {{"NetworkOk", true}, {"LoadingReady", true}, {"InitNtpTime", true}, {"AllowGameFun", true},
                 {"UpdateUser", false}, {"Other", false}, {"", false}};
    // Keys the host does not know, the empty one included, answer false.
    for (const auto& f : flags) EXPECT_EQ(Sdk::Is(f.key), f.answer) << f.key;

    const struct {
        std::string key, str, answer;
    } strings[] = {
        {"SysLanguageCode", "", "en"},
        {"SysCountryCode", "", "US"},
        {"NetCountryCode", "", "US"},
        {"TestConfig", "", R"({"log":true,"testmode":true,"adtest":true})"},
        {"AbContent", "eid", Quarn::DefaultProxy::TestAbJson()},
        {"AbContent", "", ""},
        {Mgr::CrashReporterId, "", ""},
        {"MediaSource", "", ""},
        {"Unknown", "x", ""},
        {"", "x", ""},
    };
    // The second argument matters for AbContent: a test name gets the test content and an empty
    // name an empty string. Unknown keys give an empty string too, not an error.
    for (const auto& s : strings) EXPECT_EQ(Sdk::GetString(s.key, s.str), s.answer) << s.key << "," << s.str;
    EXPECT_FALSE(Sdk::GetAppName().empty());
    EXPECT_FALSE(Sdk::GetEmail().empty());
    EXPECT_EQ(Sdk::GetCurrentNtpTime(), app.app().WallMillis());
    EXPECT_EQ(Mgr::Instance().GetLong("Other"), 0);

    // The remote configuration gives the desktop host its own test content.
    const std::string original = Quarn::DefaultProxy::TestAbJson();
    Quarn::DefaultProxy::SetTestAbJson(R"({"game_gold_switch":1})");
    EXPECT_EQ(Sdk::GetAbContent("audit_mode"), R"({"game_gold_switch":1})");
    Quarn::DefaultProxy::SetTestAbJson(original);
}

TEST_F(SimulatedHosts, NetworkTimeIsThereAtOnce) {
    Sdk::OnGameInit();
    int heard = 0;
    Mgr::Instance().AddNtpListener(this, [&] { ++heard; });
    // InitNtpTime answers true on this host, so the listener has already run when the add returns.
    EXPECT_EQ(heard, 1);
}

TEST_F(SimulatedHosts, ShareStateIsReportedAtOnceAndTheDesktopHostSharesOnEnterShare) {
    std::vector<std::string> shared;
    // Flattens the seven arguments in the order type, reward type, reward value, animation, share,
    // cross and balance.
    auto action = [&](Quarn::ShareType type, int rewardType, double rewardVal, int animType, bool share, bool cross,
                      double balance) {
        shared.push_back(std::to_string(static_cast<int>(type)) + ":" + std::to_string(rewardType) + ":" +
                         Master::Util::ToText(rewardVal) + ":" + std::to_string(animType) + ":" +
                         Master::Util::ToText(share) + ":" + Master::Util::ToText(cross) + ":" +
                         Master::Util::ToText(balance));
    };
    Mgr::Instance().Start(std::make_unique<Quarn::EmptyProxy>());
    Mgr::Instance().SetFissionListener(action);
    Sdk::Jump("EnterShare", "");
    // The single entry comes from setting the listener. EnterShare adds nothing on the empty
    // bridge.
    EXPECT_EQ(shared, (std::vector<std::string>{"2:-1:-1:-1:True:False:10"}));

    app.Restart();
    shared.clear();
    Sdk::OnGameInit();
    Sdk::Jump("EnterShare", "");  // nothing to tell yet
    Mgr::Instance().SetFissionListener(action);
    Sdk::Jump("EnterShare", "");
    Sdk::Jump("Market", "");
    // The first entry is the state report, type 2 with -1 for reward and animation. EnterShare
    // then adds type 0 with reward type 2 and animation 1, and Market adds nothing.
    EXPECT_EQ(shared, (std::vector<std::string>{"2:-1:-1:-1:True:False:10", "0:2:0:1:True:True:10"}));
}

}  // namespace
