/*
 * Turns a result code into its name by using its numeric value as a table index.
 */
#include "reward/tips/ResultCodeName.h"

#include <array>

namespace Reward {

std::string ResultCodeName(Quarn::ResultCode code) {
    static constexpr std::array<const char*, 25> names = {
        "Ok", "Error", "NotEnoughGold", "NotEnoughCash", "NotEnoughAmazonCard", "NetworkError", "UnderReview",
        "TodayUsedUp", "NotEnough", "Evaluate_Ab_Close", "Evaluate_Time", "RedeemIsActivating",
        "RedeemIsVerifying", "RedeemIsProcessing", "NotEnoughTask1", "NotEnoughTask2", "RedeemIsFailure",
        "NotEnoughAbc", "NotEnoughDiamond", "PleaseCheckTheFormat", "RedeemSelectGameTps", "NotEnoughSkinChip",
        "WaitInfo", "ContinueTomorrowTps", "TargetNotReached"};
    // The table's order must follow the enum's values. A negative value becomes a huge index, so
    // like 25 and above it yields its decimal number.
    const auto index = static_cast<std::size_t>(code);
    return index < names.size() ? names[index] : std::to_string(static_cast<int>(code));
}

}  // namespace Reward
