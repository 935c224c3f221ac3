/*
 * Drives the game's SDK manager through the real Android proxy into a Java test host and checks
 * both directions of the bridge. Control scripts the host: which answers it gives, which callbacks
 * it sends, which method throws. Calls then shows what reached the host, and `heard` collects what
 * came back to the game. Host callbacks come from other threads and run only when the main thread
 * draws a frame, so the tests first wait for the host with "idle" and then advance the app. The
 * host lives as long as the process, so the fixture resets it before each start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "jni/JavaHost.h"
#include "sdk/SdkTest.h"
#include "sdk/bridge/Sdk.h"
#include "sdk/bridge/android/jni/AndroidProxy.h"
#include "sdk/track/SdkTrack.h"

namespace {

using jni_test::Calls;
using jni_test::Control;
using Quarn::AdType;
using Quarn::Mgr;

// The real Android proxy over the Java test host; the host answers from its own threads.
class JvmBridge : public sdk_test::SdkTest {
protected:
    // The reset comes before the start, so the recorded calls begin with the three that starting
    // makes. Tests that index into Calls() count from there: their own first call is number 3.
    JvmBridge() {
        Control("reset");
        StartAndroid();
    }
    ~JvmBridge() override {
        // Waits for the host's threads before the proxy is replaced, so no callback is still on
        // its way while the fixture is torn down.
        Control("idle");
        // The JNI host goes while the JVM is still up.
        Mgr::Instance().Start(std::make_unique<Quarn::DefaultProxy>());
    }
    static void StartAndroid() {
        Mgr::Instance().Start(std::make_unique<Quarn::AndroidProxy>(std::make_unique<jni_test::VmActivity>()));
    }
    // The host's threads are done, then the main thread runs one frame.
    void Settle() {
        Control("idle");
        app.Frames(1);
    }
    // Makes a callback that notes its own name in `heard`. It holds the fixture by pointer, so it
    // must not run after the test ends.
    std::function<void()> Hear(std::string what) {
        return [this, what] { heard.push_back(what); };
    }
    // Picks the bridge's error lines out of the captured log by their prefix; rfind with position
    // 0 matches only at the start of a line.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const std::string& line : lines)
            if (line.rfind("SdkMgr:host", 0) == 0) errors.push_back(line);
        return errors;
    }

    // The ad position used throughout. The host commands spell it out, as in "ad|OnRewarded|3", so
    // a change here must be made in those strings too.
    static constexpr int Position = 3;
    std::vector<std::string> heard;
};

TEST_F(JvmBridge, StartsOnTheInstanceTheActivityNames) {
    EXPECT_FALSE(Quarn::Sdk::IsEmptyPackage());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"On:GameInit", "getString:TestConfig:", "SetKeyVal:testMode:0"}));

    // An activity that names no readable host leaves the game on the empty package.
    for (const char* classMap : {"not a class map", R"({"bridge":"org.mergeup.testhost.Missing"})"}) {
        // The first text is not JSON at all; the second is valid JSON but names a class that does
        // not exist. Both must end in the same fallback.
        Control(std::string("classMap|") + classMap);
        StartAndroid();
        EXPECT_TRUE(Quarn::Sdk::IsEmptyPackage()) << classMap;
    }
}

TEST_F(JvmBridge, RewardedVideoCallbacksFromAHostThreadArriveOnceInOrder) {
    Mgr::Instance().AddAdListener(Position, this, [this](AdType type) {
        heard.push_back("event" + std::to_string(static_cast<int>(type)));
    });
    Quarn::AdEvent event;
    event.Put("a", 1).Put("b", "x");
    EXPECT_TRUE(Mgr::Instance().ShowRewardAd(Position, &event, Hear("reward"), Hear("fail")));
    Control("idle");
    // The host has already reported by now, but its callbacks are queued for the main thread, so
    // nothing may be heard until a frame runs.
    EXPECT_TRUE(heard.empty()) << "ran before the frame";
    app.Frames(2);
    // The order matters: the reward callback runs straight after the listener's event 0 and before
    // events 1 and 2.
    EXPECT_EQ(heard, (std::vector<std::string>{"event0", "reward", "event1", "event2"}));
    const std::vector<std::string> calls = Calls();
    EXPECT_EQ(calls.at(3), "AddAdListener:3");
    // The event crosses as flat text, each pair written as key, comma, value and a hash: a=1 and
    // b="x" become "a,1#b,x#".
    EXPECT_EQ(calls.back(), "ShowRewardAd:3:a,1#b,x#");

    // A report for another position is not this proxy's; an interstitial without statistics runs its
    // callback on close.
    heard.clear();
    Control("ad|OnRewarded|4");
    Control("script|OnAdClosed");
    // ShowAd now answers false, yet the close callback must still run when the host reports the ad
    // closed.
    Control("answer|ShowAd|false");
    EXPECT_FALSE(Mgr::Instance().ShowAd(Position, nullptr, Hear("closed")));
    Settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"closed", "event2"}));
    EXPECT_EQ(Calls().back(), "ShowAd:3:null");

    heard.clear();
    Control("script|OnAdClick,OnAdFail");
    Mgr::Instance().Load2ShowRewardAd(Position, nullptr, Hear("reward"), Hear("fail"));
    Settle();
    // The reward callback is absent: a failed ad runs only the fail callback, just ahead of event
    // 3.
    EXPECT_EQ(heard, (std::vector<std::string>{"event4", "fail", "event3"}));
}

TEST_F(JvmBridge, AbContentAndListenersAndTheirRemoval) {
    // The rate is a JSON text, not a number, so reading it as a double below also covers the
    // conversion. "other_ab" gets no answer and yields the caller's default of 7.
    Control(R"(answer|AbContent|level_ab|{"switch":2,"rate":"0.5"})");
    EXPECT_EQ(Mgr::Instance().GetAb<int>("level_ab", "switch", 0), 2);
    EXPECT_DOUBLE_EQ(Mgr::Instance().GetAb<double>("level_ab", "rate", 0), 0.5);
    EXPECT_EQ(Mgr::Instance().GetAb<int>("other_ab", "switch", 7), 7);

    int other = 0;
    Mgr::Instance().AddAbListener("level_ab", this, [this](bool isCache) { heard.push_back(isCache ? "cache" : "fresh"); });
    // The address of `other` only serves as a second owner. Listeners are told apart by owner, so
    // removing the fixture's listener later must leave this one in place.
    Mgr::Instance().AddAbListener("level_ab", &other, [this](bool) { heard.push_back("other"); });
    Control("ab|level_ab|true");
    Control("ab|unknown_ab|false");
    Settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"cache", "other"}));

    heard.clear();
    Mgr::Instance().RemoveAbListener("level_ab", this);
    Control("ab|level_ab|false");
    Settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"other"}));
    const std::vector<std::string> calls = Calls();
    // Two listeners on the same name must cost only one registration with the host.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "AddAbListener:level_ab"), 1);
}

// The host may keep a proxy and call it after the game replaced its bridge: nothing runs, nothing breaks.
TEST_F(JvmBridge, ACallbackWhoseNativeSideIsGoneIsDropped) {
    Mgr::Instance().AddAdListener(Position, this, [this](AdType) { heard.push_back("event"); });
    // An empty script keeps the host from sending callbacks by itself, so the only report is the
    // one triggered after the proxy has been replaced.
    Control("script|");
    Mgr::Instance().ShowRewardAd(Position, nullptr, Hear("reward"), Hear("fail"));
    Mgr::Instance().Start(std::make_unique<Quarn::DefaultProxy>());
    Control("ad|OnRewarded|3");
    Settle();
    EXPECT_TRUE(heard.empty());
    for (const std::string& call : Calls()) EXPECT_EQ(call.rfind("callbackError", 0), std::string::npos) << call;
}

TEST_F(JvmBridge, NetworkTimeWaitsForTheHost) {
    Control("answer|CurrentNtpTime|1767225600123");
    int ran = 0;
    Mgr::Instance().AddNtpListener(this, [&ran] { ++ran; });
    EXPECT_EQ(Calls().back(), "AddNtpListener");
    Control("ntp");
    // The host has finished, but without a frame the listener must not have run yet.
    Control("idle");
    EXPECT_EQ(ran, 0);
    app.Frames(1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Quarn::Sdk::GetCurrentNtpTime(), 1767225600123);

    Control("answer|InitNtpTime|true");
    // Once the host says the time is initialised, a new listener runs inside the call that adds
    // it, without a frame: 1 + 10 = 11.
    Mgr::Instance().AddNtpListener(&ran, [&ran] { ran += 10; });
    EXPECT_EQ(ran, 11);
}

TEST_F(JvmBridge, TrackingJumpsShareAndTextsPassAsTheyAre) {
    Quarn::SdkTrack::Track512Commit("level_up", 7, std::string("hard"), {{"k", "v"}});
    Quarn::Sdk::Jump2Email("help@example.org");
    EXPECT_EQ(Calls().at(3), "Track:512:level_up:eb_key1,7#eb_key2,hard#k,v#");
    EXPECT_EQ(Calls().at(4), "Jump:Email:help@example.org");

    // Texts outside modified UTF-8 (four-byte forms, a zero byte) cross both ways unchanged.
    const std::string text = std::string("caf\xC3\xA9 \xF0\x9F\x98\x80 ", 11) + std::string(1, '\0') + "!";
    EXPECT_EQ(Mgr::Instance().GetString("Echo", text), text);

    std::vector<std::string> shares;
    Mgr::Instance().SetFissionListener([&shares](Quarn::ShareType type, int rewardType, double rewardVal, int animType,
                                                 bool shareOpen, bool crossOpen, double balance) {
        // Each report is flattened to one text. std::to_string prints six decimals, so 1.5 reads
        // "1.500000", and the two flags stand side by side: "10" is share open, cross closed.
        shares.push_back(std::to_string(static_cast<int>(type)) + ":" + std::to_string(rewardType) + ":" +
                         std::to_string(rewardVal) + ":" + std::to_string(animType) + ":" + std::to_string(shareOpen) +
                         std::to_string(crossOpen) + ":" + std::to_string(balance));
    });
    EXPECT_EQ(Calls().back(), "SetObject:SetFissionListener:IShareCallback");
    Control("share");
    Settle();
    EXPECT_EQ(shares, (std::vector<std::string>{"0:2:1.500000:0:00:0.000000", "1:2:1.500000:4:00:0.000000",
                                                "2:2:1.500000:4:10:10.250000"}));
}

// Every host method the bridge names resolves to the host's: a wrong signature would be an error line.
TEST_F(JvmBridge, EveryHostCallFindsItsMethod) {
    Control("script|");
    // A proxy used directly, without the manager, so each call below reaches the host method
    // itself.
    Quarn::AndroidProxy bridge(std::make_unique<jni_test::VmActivity>());
    bridge.On("GameInit");
    bridge.On("GameEnter");
    bridge.LoadAd(1);
    bridge.LoadRewardAd(2);
    bridge.Load2ShowAd(1, nullptr, nullptr);
    bridge.Load2ShowRewardAd(2, nullptr, nullptr, nullptr);
    bridge.ShowOpenAd(4, nullptr, nullptr);
    bridge.Load2ShowBanner(5, nullptr);
    bridge.SetBannerVisible(false);
    bridge.AdPageShow(1, nullptr);
    bridge.AdPageClick(1, nullptr);
    bridge.PostAbRequest("srv");
    bridge.AddAbListener("srv", nullptr);
    bridge.RemoveAbListener("srv");
    Control("answer|NotchScreen|-3");
    EXPECT_EQ(bridge.GetInt("NotchScreen"), -3);
    JNIEnv* env = jni_test::Env();
    jobject activity = jni_test::VmActivity().Activity(env);
    bridge.SetObject("Activity", std::any(activity));
    env->DeleteLocalRef(activity);

    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    std::vector<std::string> calls = Calls();
    calls.erase(calls.begin(), calls.begin() + 3);  // the fixture's start
    // The two HadCache entries are not called above: Load2ShowAd and ShowOpenAd ask for the cache
    // themselves before they load or show, while Load2ShowRewardAd does not.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "On:GameInit", "On:GameEnter", "LoadAd:1", "LoadRewardAd:2", "HadCache:1", "Load2ShowAd:1:null",
                         "Load2ShowRewardAd:2:null", "HadCache:4", "ShowOpenAd:4:null", "Load2ShowBanner:5:null",
                         "SetBannerVisible:false", "AdPageShow:1:null", "AdPageClick:1:null", "PostAbRequest:srv",
                         "AddAbListener:srv", "RemoveAbListener:srv", "getInt:NotchScreen",
                         "SetObject:Activity:{\"bridge\":\"org.mergeup.testhost.HostBridge\",\"iad\":"
                         "\"org.mergeup.testhost.IAdCallback\",\"iab\":\"org.mergeup.testhost.IAbCallback\",\"intp\":"
                         "\"org.mergeup.testhost.INtpCallback\",\"ishare\":\"org.mergeup.testhost.IShareCallback\"}"}));
}

// `call` turns its result into text so that bool, number and string answers fit one table;
// `failed` is the text expected when the host method throws.
struct FailCase {
    const char* method;
    std::function<std::string()> call;
    std::string failed;
};

// A host method that throws costs one error line and a failed answer; the next call goes through.
TEST_F(JvmBridge, AJavaExceptionIsOneErrorLineAndAFailedAnswer) {
    Mgr& mgr = Mgr::Instance();
    const FailCase cases[] = {
        {"ShowRewardAd", [&] { return std::to_string(mgr.ShowRewardAd(Position, nullptr, Hear("r"), Hear("f"))); }, "0"},
        {"getString", [&] { return mgr.GetString("AppName", ""); }, ""},
        {"getLong", [&] { return std::to_string(mgr.GetLong("CurrentNtpTime")); }, "0"},
        {"Is", [&] { return std::to_string(mgr.Is("NetworkOk")); }, "0"},
        {"Track", [&] { mgr.Track(512, "e", ""); return std::string(); }, ""},
    };
    // These answers differ from the failed ones, 5 against "0" for example, so a failed call
    // cannot pass by returning the real value. The empty field matches the empty argument
    // GetString passes.
    Control("answer|AppName||Mergeup");
    Control("answer|CurrentNtpTime|5");
    Control("answer|NetworkOk|true");
    for (const FailCase& c : cases) {
        lines.clear();
        Control(std::string("fail|") + c.method);
        EXPECT_EQ(c.call(), c.failed) << c.method;
        EXPECT_EQ(Errors(), (std::vector<std::string>{std::string("SdkMgr:host ") + c.method +
                                                      " failed: java.lang.IllegalStateException: host refused " +
                                                      c.method}));
        // An empty method name switches the failure off, and the same call must then leave no
        // error line behind.
        Control("fail|");
        lines.clear();
        c.call();
        EXPECT_TRUE(Errors().empty()) << c.method;
    }
    EXPECT_EQ(mgr.GetString("AppName", ""), "Mergeup");
    // The successful ShowRewardAd may still have callbacks under way that write to `heard`; they
    // are drained before the test ends.
    Settle();
}

TEST_F(JvmBridge, TenThousandCallsLeaveNoLocalReference) {
    JNIEnv* env = jni_test::Env();
    const int before = jni_test::LocalReferences();
    jstring probe = env->NewStringUTF("probe");
    // Proves the counter works before relying on it: if it missed held references, the comparison
    // at the end would pass whatever leaked.
    ASSERT_EQ(jni_test::LocalReferences(), before + 1) << "the count sees a held reference";
    env->DeleteLocalRef(probe);

    Control("script|");
    Control("fail|getInt");  // the failing path frees its references too
    Mgr& mgr = Mgr::Instance();
    for (int i = 0; i < 10000; ++i) {
        mgr.GetString("AppName", "x");
        mgr.Track(512, "e", "k,v#");
        mgr.ShowAd(Position, nullptr, nullptr);
        mgr.GetLong("CurrentNtpTime");
        mgr.GetInt("NotchScreen");
    }
    // After 50000 bridge calls, five in each round, the count must be back at its starting value,
    // so even one reference leaked per call would show.
    EXPECT_EQ(jni_test::LocalReferences(), before);
}

}  // namespace
