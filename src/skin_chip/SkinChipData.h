#pragma once
// The skin-chip collection's persisted record: chips per skin, video claims and their cooldown, the
// guide and newbie-reward flags, and the exchanges made (added later: older records load without).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Redeem {

struct SkinData {
    int64_t curCount = 0;     // chip atoms collected and not yet exchanged
    int64_t rewardTime = 0;   // local time stamp (s) until which the next video claim cools down
    int dayVideoCount = 0;    // video claims today
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SkinData, curCount, rewardTime, dayVideoCount)

// One exchange of a complete set, with the account the player typed for it.
struct SkinExchangeRecord {
    int gameType = 0;
    int skinChipId = 0;
    std::string account;
    int64_t createTime = 0;   // local time stamp (s)
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SkinExchangeRecord, gameType, skinChipId, account, createTime)

struct SkinChipData {
    static constexpr std::string_view QualifiedName = "JsonData.SkinChipData";
    static constexpr std::string_view FormerName = "Redeem.SkinChipData";

    int guideId = 0;                           // 0: the skin-chip guide has not run
    std::map<std::string, SkinData> skinDatas; // by game name, "_" and skin id (ML_3)
    bool finishGuideReward = false;            // the newbie chip reward was taken
    std::vector<SkinExchangeRecord> exchangeRecords;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SkinChipData, guideId, skinDatas, finishGuideReward, exchangeRecords)

}  // namespace Redeem
