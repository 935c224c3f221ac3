#pragma once
// The redeem feature's persisted record: the guide's progress, the chosen target games and the
// cash-out orders on this device.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Redeem {

struct RedeemRecordData {
    std::string orderKey;
    int redeemId = 0;
    int64_t createTime = 0;     // the runtime's clock when the order was made
    int64_t rewardVal = 0;      // the entry's payout before the game's scale
    int collectType = 0;        // an OutType
    int64_t collectTarget = 0;
    std::string centerText;     // the account the player entered, digits only
    // Added so an order says what was promised; orders stored before read 0 for both.
    int gameType = 0;           // a RedeemGameType
    int64_t payoutVal = 0;      // rewardVal scaled for that game
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RedeemRecordData, orderKey, redeemId, createTime, rewardVal,
                                                collectType, collectTarget, centerText, gameType, payoutVal)

struct RedeemData {
    static constexpr std::string_view QualifiedName = "JsonData.RedeemData";
    static constexpr std::string_view FormerName = "Redeem.RedeemData";

    int version = 0;
    std::string countryCode;
    int guideId = 0;                       // 0: not started, 1001: the first step, above 2005: done
    bool isReceiveGuideVal = false;        // the one-time guide reward was taken
    std::array<int, 3> selectGameList{};   // RedeemGameType values, 0 = empty; slot 1 is the first choice
    bool isShowSelectGame = true;          // the games shown are the player's choice, not a preset
    std::map<std::string, RedeemRecordData> cashOutRecords;  // by order key
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RedeemData, version, countryCode, guideId, isReceiveGuideVal,
                                                selectGameList, isShowSelectGame, cashOutRecords)

}  // namespace Redeem
