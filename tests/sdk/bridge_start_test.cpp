/*
 * Checks which bridge the manager ends up with and how the log and test switches move between host
 * and game. Start keeps the proxy it is given, but goes over to EmptyProxy when there is none or
 * when its class map or bridge object cannot be used. The chosen bridge is written to the log
 * during the start, so logging has to be switched on beforehand. The remaining tests follow facade
 * calls into the fake host's call log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdkTest.h"
#include "sdk/bridge/Sdk.h"
#include "sdk/bridge/TestMgr.h"

namespace {

using Quarn::Mgr;
using Quarn::Sdk;

class BridgeStart : public sdk_test::SdkTest {};

// The bridge in use is a debug line: written only with logging on.
TEST_F(BridgeStart, DesktopRunsOnTheDefaultProxy) {
    Sdk::OnGameInit();
    EXPECT_FALSE(Logged("SdkMgr:bridge:DefaultProxy"));
    app.Restart();
    // Must come before the start, since the line naming the bridge is written while starting.
    Master::Util::SetIsLog(true);
    Sdk::OnGameInit();
    EXPECT_FALSE(Sdk::IsEmptyPackage());
    EXPECT_TRUE(Logged("SdkMgr:bridge:DefaultProxy"));
    EXPECT_TRUE(Sdk::NeedLog());  // the desktop test configuration asks for logging
}

// A host whose class map or bridge object cannot be read: the game goes on without it.
TEST_F(BridgeStart, AHostThatCannotBeReachedFallsBackToTheEmptyProxy) {
    const struct {
        const char* activityText;
        // Start of the first logged line. The parser's own wording is left open in the first row,
        // and the last row ends after "no class " because its map has no "bridge" entry and the
        // name is empty.
        const char* error;
    } cases[] = {
        {"not json", "SdkMgr->Init Failed Use EmptyProxy:"},
        {R"(["a list"])", "SdkMgr->Init Failed Use EmptyProxy:the class map is not a JSON object: [\"a list\"]"},
        {R"({"bridge":"host.Missing"})", "SdkMgr->Init Failed Use EmptyProxy:no class host.Missing"},
        {R"({"iad":"host.IAdCallback"})", "SdkMgr->Init Failed Use EmptyProxy:no class "},
    };
    Master::Util::SetIsLog(true);
    for (const auto& c : cases) {
        app.Restart();
        // Cleared for each case, so the first line is this start's failure and not one left by the
        // case before.
        lines.clear();
        auto fake = std::make_unique<sdk_test::FakeHost>();
        fake->activityText = c.activityText;
        Mgr::Instance().Start(std::make_unique<Quarn::HostProxy>(std::move(fake)));
        EXPECT_TRUE(Sdk::IsEmptyPackage()) << c.activityText;
        // Stops the test here when nothing was logged, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(lines.empty()) << c.activityText;
        EXPECT_EQ(lines.front().rfind(c.error, 0), 0u) << lines.front();
        EXPECT_TRUE(Logged("SdkMgr:bridge:EmptyProxy")) << c.activityText;
    }
    // Adverts "play" and reward at once, every money switch is off.
    int rewarded = 0, failed = 0;
    // Still runs on the EmptyProxy left by the last case. The reward function is called before
    // ShowRewardAd returns, so no frame is needed.
    Mgr::Instance().ShowRewardAd(3, nullptr, [&] { ++rewarded; }, [&] { ++failed; });
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(Sdk::GetRewardAdTimes(), 1);
    EXPECT_EQ(Sdk::GetAbContent("eid"),
              R"({"fun_rate_switch":0,"lucky_gold_switch":0,"audit_mode_switch":0,"lucky_gift_switch":0,"game_gold_switch":0})");
    EXPECT_EQ(Sdk::GetTestConfig(), R"({"log":true,"testmode":false,"adtest":false})");
}

TEST_F(BridgeStart, NoBridgeForThePlatformFallsBackToo) {
    // A null bridge is valid input: it leads to the same fallback as a host that fails to start.
    Mgr::Instance().Start(nullptr);
    EXPECT_TRUE(Sdk::IsEmptyPackage());
}

TEST_F(BridgeStart, TheLogSwitchComesFromTheTestConfiguration) {
    const struct {
        // No value stands for a host that returns a null string. Like broken JSON, it leaves
        // logging off and does not stop the start.
        std::optional<std::string> config;
        // Either key is enough: "enginelog" true with "log" false gives true. The text "true"
        // counts as well as the boolean.
        bool needLog;
    } cases[] = {
        {R"({"log":true})", true},
        {R"({"enginelog":true,"log":false})", true},
        {R"({"log":"true"})", true},
        {R"({"log":false})", false},
        {R"({})", false},
        {"{broken", false},
        {std::nullopt, false},
    };
    for (const auto& c : cases) {
        app.Restart();
        auto fake = std::make_unique<sdk_test::FakeHost>();
        fake->strings["TestConfig"] = c.config;
        // The reference stays usable after the move because the proxy now owns the same object.
        auto& host = *fake;
        Mgr::Instance().Start(std::make_unique<Quarn::HostProxy>(std::move(fake)));
        EXPECT_EQ(Sdk::NeedLog(), c.needLog) << c.config.value_or("null");
        // The start ends by telling the host that test mode is off, with logging on or off alike.
        EXPECT_EQ(host.calls.back(), "SetKeyVal:testMode:0");
    }
}

TEST_F(BridgeStart, SwitchesAreToldToTheHost) {
    sdk_test::FakeHost& host = StartOnFakeHost();
    Sdk::SetNeedLog(true);
    Sdk::SetTestMode(true);
    // The rate is a float, yet it has to be sent as 0.1. Widened to double before printing it
    // would read 0.10000000149011612.
    Sdk::SetAppCurrency("R$", 0.1f, 2);
    Sdk::SetAppCurrency("", 1.0f, 0);  // no unit: nothing to report
    Sdk::SetAppLanguageCode("pt");
    // Five calls are made but four are expected. If the one without a unit were sent, the window
    // would shift and no longer begin with "enginelog".
    const std::vector<std::string> sent(host.calls.end() - 4, host.calls.end());
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "SetKeyVal:enginelog:1", "SetKeyVal:testMode:1",
                        R"(SetKeyVal:AppCurrency:{"currenyUnit":"R$","currencyRate":0.1,"decimalPoint":2})",
                        "SetKeyVal:AppLanguageCode:pt"}));
    // The switch is kept on the game's side as well as being sent to the host.
    EXPECT_TRUE(Quarn::TestMgr::Instance().TestMode());
}

TEST_F(BridgeStart, KeysOfTheFacadeReachTheHost) {
    sdk_test::FakeHost& host = StartOnFakeHost();
    // Drops the calls logged during the start, so that the whole list can be compared below.
    host.calls.clear();
    Sdk::Jump2Email("a@b.c");
    Sdk::Jump2PrivacyCenter("p");
    Sdk::Jump2TermsUse("t");
    Sdk::Jump2GpMark();
    Sdk::Jump2FbPage();
    Sdk::OnGameEnter();
    Sdk::On("Other");
    // Seven calls give six entries: the event "Other" is not passed on to the host.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"Jump:Email:a@b.c", "Jump:PrivacyCenter:p", "Jump:TermsUseCenter:t",
                                                    "Jump:Market:", "Jump:FbPage:", "On:GameEnter"}));
}

TEST_F(BridgeStart, ANullStringFromTheHostIsEmpty) {
    sdk_test::FakeHost& host = StartOnFakeHost();
    // Stands for a null answer from the host, which the facade turns into an empty string.
    host.strings["NetCountryCode"] = std::nullopt;
    host.strings["SysCountryCode"] = "BR";
    EXPECT_EQ(Sdk::GetNetCountryCode(), "");
    EXPECT_EQ(Sdk::GetSysCountryCode(), "BR");
}

TEST_F(BridgeStart, BridgeLinesAreWrittenOnlyWhenBothSwitchesAreOn) {
    StartOnFakeHost();
    const struct {
        // The first is the switch held by TestMgr, the second the one in Master::Util. Either one
        // alone writes nothing.
        bool needLog, isLog;
        bool written;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        Quarn::TestMgr::Instance().SetNeedLog(c.needLog);
        Master::Util::SetIsLog(c.isLog);
        lines.clear();
        Mgr::Instance().Is("NetworkOk");
        Mgr::Instance().GetString("Host", "x");
        const bool written = Logged("SdkMgr:--Is-key:NetworkOk-False") && Logged("SdkMgr:--getString-Host,x:");
        EXPECT_EQ(written, c.written) << c.needLog << c.isLog;
    }
}

}  // namespace
