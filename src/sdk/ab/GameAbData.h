#pragma once
// The A/B switch record: small integers and strings from the A/B content that turn features on
// and off. A switch of 1 is on; a new record's 2 is off.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Quarn {

struct GameAbData {
    static constexpr const char* CoreConfigAbKey = "numerical_version";
    static constexpr const char* AbServerEid = "eid";
    static constexpr const char* AbServerGame = "ab_ad_interval";
    static constexpr const char* AbServerRate = "fun_rate_switch";
    static constexpr const char* AbServerAudit = "audit_mode";
    static constexpr int Mode = 2;
    // The A/B names read into the record, in this order: a later name overwrites a member of the same name.
    static constexpr std::array<const char*, 4> AbArray = {AbServerEid, AbServerGame, AbServerRate, AbServerAudit};
    // What the simulated host answers for every A/B name where there is no native SDK.
    static constexpr const char* TestJson = R"({"game_gold_switch":1,"fun_rate_switch":1,"show_add_redeem":1})";

    int game_gold_switch = 2;
    int fun_rate_switch = 2;
    int audit_mode_switch = 2;
    int lucky_gift_switch = 2;
    int big_abc_switch = 1;
    int frozen_time = 60;
    int light_time = 10;
    int ballVideoCount = 50;
    int ballBuyCount = 0;
    int video_ratio = 100;
    std::string stuck_version;
    int show_add_redeem = 2;
    int targt_blocks = 17;

    // The money switch, derived by SdkAb from the "eid" content rather than read from this record.
    bool openMoney() const;
    bool openRate() const { return fun_rate_switch == 1; }
    bool openReal() const;
    bool openAuditMode() const { return audit_mode_switch == 1; }
    bool isBigAbc() const;
    bool isBigInitial() const;
    bool openAmazonCard() const { return true; }
    bool showAddRedeem() const { return show_add_redeem == 1; }
    int RedeemTargetCount() const { return targt_blocks; }

    // "{" then name=value pairs joined by ",", for the log.
    std::string ToString() const;

    // The record's public fields by name, in declaration order: what the A/B content may set.
    using Field = std::variant<int GameAbData::*, std::string GameAbData::*>;
    static const std::vector<std::pair<std::string_view, Field>>& Fields();
};

}  // namespace Quarn
