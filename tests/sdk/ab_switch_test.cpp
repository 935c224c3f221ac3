/*
 * Checks how SdkAb turns the JSON content of an A/B name into the money, audit and rate switches.
 * The table tests start the app once per content string; the last two drive SdkAb directly on a
 * fake host, where the native permission counts as well. The switches differ in what empty content
 * means: money and rate are then off, audit mode is on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AbTest.h"
#include "SdkTest.h"

namespace {

using ab_test::AbTest;
using ab_test::Versions;
using Quarn::HostSettings;
using Quarn::SdkAb;

struct SwitchCase {
    std::string content;  // of the one A/B name the switch reads
    bool on;
};

HostSettings With(const char* name, const std::string& content) {
    HostSettings settings;
    settings.abContent[name] = content;
    return settings;
}

TEST_F(AbTest, TheMoneySwitchFollowsTheEidContent) {
    // One of the three members being 1 is enough, so game_gold_switch 2 does not cancel
    // lucky_gold_switch 1. The similar lucky_gift_switch has no say.
    const std::vector<SwitchCase> cases = {
        {R"({"game_gold_switch":1})", true},
        {R"({"lucky_gold_switch":1,"game_gold_switch":2})", true},
        {R"({"wz_state":"1"})", true},
        {R"({"game_gold_switch":2,"lucky_gold_switch":0,"wz_state":2})", false},
        {R"({"lucky_gift_switch":1})", false},
        {"{}", false},
        {"", false},
        {"{broken", false},
    };
    ShipBuiltIn(Versions{5, 2, 0});
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.content);
        StartAndEnter(With("eid", c.content));
        EXPECT_EQ(SdkAb::AllowGameFun(), c.on);
        EXPECT_EQ(Quarn::CoreDataPresenter::GameAbData().openMoney(), c.on);
    }
}

TEST_F(AbTest, AuditModeIsOnUnlessTheAuditContentSaysOtherwise) {
    // A switch of 0, 1 or 2 decides alone, so 2 beats a state of 1. Without it the state decides,
    // and 9 in both leaves the default, on.
    const std::vector<SwitchCase> cases = {
        {"", true},
        {"{broken", true},
        {"{}", true},
        {R"({"audit_mode_switch":1})", true},
        {R"({"audit_mode_switch":2,"audit_mode_state":1})", false},
        {R"({"audit_mode_switch":0})", false},
        {R"({"audit_mode_state":1})", true},
        {R"({"audit_mode_state":2})", false},
        {R"({"audit_mode_switch":9,"audit_mode_state":9})", true},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.content);
        Start(With("audit_mode", c.content));
        EXPECT_EQ(SdkAb::IsAuditMode(), c.on);
    }
}

TEST_F(AbTest, TheRatePromptNeedsTheRateSwitchOrItsState) {
    // Here the members are alternatives: state 1 opens the prompt even beside a switch of 2,
    // unlike in audit mode.
    const std::vector<SwitchCase> cases = {
        {"", false},
        {R"({"fun_rate_switch":1})", true},
        {R"({"fun_rate_switch":2,"fun_rate_state":1})", true},
        {R"({"fun_rate_switch":2,"fun_rate_state":2})", false},
        {R"({"fun_rate_state":"1"})", true},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.content);
        Start(With("rate", c.content));
        EXPECT_EQ(SdkAb::IsRateOpen(), c.on);
    }
}

class MoneySwitchOnTheHost : public sdk_test::SdkTest {};

// The native side can withhold the money features whatever the A/B content says.
TEST_F(MoneySwitchOnTheHost, NeedsTheHostsPermission) {
    sdk_test::FakeHost& host = StartOnFakeHost();
    host.strings["AbContent"] = R"({"game_gold_switch":1})";
    SdkAb::OnGameInit();
    // The content already says 1, so the unset host flag alone holds the switch off.
    EXPECT_FALSE(SdkAb::AllowGameFun());
    host.flags["AllowGameFun"] = true;
    SdkAb::UpdateAllowGameFun();
    EXPECT_TRUE(SdkAb::AllowGameFun());
}

// SdkAb's own "eid" action is registered once per run, however often start-up asks.
TEST_F(MoneySwitchOnTheHost, RecomputesOnEveryEidSuccess) {
    sdk_test::FakeHost& host = StartOnFakeHost();
    host.flags["AllowGameFun"] = true;
    SdkAb::OnGameInit();
    SdkAb::OnGameInit();
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "AddAbListener:eid:host.IAbCallback"), 1);
    host.strings["AbContent"] = R"({"wz_state":1})";
    // The result is stored, not derived on each call: it stays off after the content changes,
    // until the eid success recomputes it.
    EXPECT_FALSE(SdkAb::AllowGameFun());
    Quarn::Mgr::Instance().PostAbListener("eid", false);
    EXPECT_TRUE(SdkAb::AllowGameFun());
}

}  // namespace
