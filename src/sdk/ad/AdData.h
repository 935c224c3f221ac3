#pragma once
// The advertising presenter's persisted record: adverts played, all time and today, and the
// per-use counters keyed "AD_" + use + "_" + placement.
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Quarn {

struct AdData {
    static constexpr std::string_view QualifiedName = "Ad.Bean.AdData";

    int totalRewardAdPlayCount = 0;
    int dailyRewardAdPlayCount = 0;
    int totalFullAdPlayCount = 0;  // interstitials and open adverts
    int dailyFullAdPlayCount = 0;
    std::map<std::string, int> totalCounts;
    std::map<std::string, int> dailyCounts;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdData, totalRewardAdPlayCount, dailyRewardAdPlayCount,
                                                totalFullAdPlayCount, dailyFullAdPlayCount, totalCounts, dailyCounts)

// What a dialog that offers a video may still grant today, per use.
struct ValidAdCountResult {
    int maxFreeCount = 0;
    int maxAdCount = 0;
    int maxBuyCount = 0;
    int validFreeCount = 0;
    int validAdCount = 0;
    int validBuyCount = 0;
};

}  // namespace Quarn
