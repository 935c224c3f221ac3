/*
 * Checks SdkShare in both directions: what the host reports to listeners, and what the entry
 * points send back to the host. Host() starts a fake host and sets its flags and switches before
 * SdkAb::OnGameInit runs; a test then fires callbacks on host.share or calls SdkShare directly.
 * Heard turns deliveries into text and the fake host logs outgoing calls as text, so both sides
 * are compared as plain strings in order.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SdkTest.h"
#include "sdk/ab/SdkAb.h"
#include "sdk/share/SdkShare.h"

namespace {

using Quarn::SdkShare;

// Every delivery to one listener, as "type:rewardType:rewardVal:animType:share:cross:balance".
struct Heard {
    std::vector<std::string> lines;
    // The returned closure holds a pointer to this object, so the Heard must stay in place for as
    // long as the action can be called.
    Quarn::ShareAction Action() {
        return [this](Quarn::ShareType type, int rewardType, double rewardVal, int animType, bool share, bool cross,
                      double balance) {
            lines.push_back(std::to_string(static_cast<int>(type)) + ":" + std::to_string(rewardType) + ":" +
                            Master::Util::ToText(rewardVal) + ":" + std::to_string(animType) + ":" +
                            Master::Util::ToText(share) + ":" + Master::Util::ToText(cross) + ":" +
                            Master::Util::ToText(balance));
        };
    }
};

class ShareTest : public sdk_test::SdkTest {
protected:
    // The host with the money features and audit mode as given.
    sdk_test::FakeHost& Host(bool money, bool audit) {
        sdk_test::FakeHost& host = StartOnFakeHost();
        host.flags["AllowGameFun"] = true;
        // The switches use 1 for on and 2 for off, so money without audit gives
        // {"game_gold_switch":1,"audit_mode_switch":2}.
        host.strings["AbContent"] = std::string(R"({"game_gold_switch":)") + (money ? "1" : "2") +
                                    R"(,"audit_mode_switch":)" + (audit ? "1" : "2") + "}";
        Quarn::SdkAb::OnGameInit();
        return host;
    }
    // Matches a whole recorded call, arguments included, not a prefix.
    bool Called(const std::string& call, const sdk_test::FakeHost& host) const {
        return std::find(host.calls.begin(), host.calls.end(), call) != host.calls.end();
    }
};

// One setting of the two switches, with the text expected in the share field of the replayed line.
struct SwitchCase {
    bool money;
    bool audit;
    const char* open;
};

TEST_F(ShareTest, ALateListenerHearsTheLastStateWithTheSwitchForcedOffWithoutMoneyOrUnderAudit) {
    for (const SwitchCase& c : {SwitchCase{true, false, "True"}, SwitchCase{false, false, "False"},
                                SwitchCase{true, true, "False"}}) {
        SCOPED_TRACE(std::string("money ") + (c.money ? "on" : "off") + ", audit " + (c.audit ? "on" : "off"));
        sdk_test::FakeHost& host = Host(c.money, c.audit);
        Heard first, late;
        SdkShare::AddListener(&first, first.Action());
        ASSERT_NE(host.share, nullptr);
        // The host reports the switch as open in all three cases, so a "False" heard below comes
        // from the money and audit settings, not from the host.
        host.share->OnFissionSwitchStateChange(true, true, 3.5);
        app.Frames(1);
        SdkShare::AddListener(&late, late.Action());
        // The line is type 2, three -1 fields, the adjusted switch, then cross and balance exactly
        // as the host gave them.
        EXPECT_EQ(late.lines, std::vector<std::string>{std::string("2:-1:-1:-1:") + c.open + ":True:3.5"});
        EXPECT_EQ(first.lines.size(), 1u) << "the first listener heard the host itself, not a replay";
        EXPECT_TRUE(Called(std::string("SetKeyVal:ShareAppSwitch:") + (std::string(c.open) == "True" ? "true" : "false"), host));
        // Both listeners are locals of the loop body, so they are removed before the objects their
        // closures point to go away.
        SdkShare::RemoveListener(&first);
        SdkShare::RemoveListener(&late);
        app.Restart();
    }
}

TEST_F(ShareTest, ARewardReportedWhileNobodyListensReachesTheNextListenerOnce) {
    sdk_test::FakeHost& host = Host(true, false);
    Heard first, second, third;
    SdkShare::AddListener(&first, first.Action());
    SdkShare::RemoveListener(&first);
    // Nobody is registered at this point, so the reward has to be kept until a listener arrives.
    host.share->ShowFissionRewardAnimation(3, 1.5);
    app.Frames(1);
    SdkShare::AddListener(&second, second.Action());
    SdkShare::AddListener(&third, third.Action());
    EXPECT_EQ(second.lines, std::vector<std::string>{"0:3:1.5:-1:True:False:0"});
    // The second listener used up the stored reward, unlike the switch state, which is kept for
    // replay.
    EXPECT_TRUE(third.lines.empty());
    EXPECT_TRUE(first.lines.empty());
}

TEST_F(ShareTest, EntryPointsSendTheSwitchFirstAndThenTheirRequest) {
    sdk_test::FakeHost& host = Host(true, false);
    // Drops what start-up recorded, so the list holds only what the three entry points send.
    host.calls.clear();
    SdkShare::EnterShare(2);
    SdkShare::setMainGameAndBaseWithdrawThreshold(7, 1.5, 100);
    SdkShare::setFissionGameWithIDs({3, 4});
    const std::vector<std::string> expected = {
        "SetKeyVal:ShareAppSwitch:true",
        "Jump:EnterShare:2",
        "SetKeyVal:ShareAppSwitch:true",
        R"(SetKeyVal:setMainGameAndBaseWithdrawThreshold:{"mainGameID":7,"thresholdMoney":1.5,"money2Coin":100.0})",
        "SetKeyVal:ShareAppSwitch:true",
        R"(SetKeyVal:setFissionGameWithIDs:{"gameIDs":[3,4]})",
    };
    std::vector<std::string> sent;
    // Other kinds of host calls are ignored, but the order of the kept ones is preserved, which is
    // what proves the switch goes first.
    for (const std::string& call : host.calls)
        if (call.starts_with("SetKeyVal") || call.starts_with("Jump")) sent.push_back(call);
    EXPECT_EQ(sent, expected);
}

}  // namespace
