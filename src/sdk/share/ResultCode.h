#pragma once
// The answers of the player-facing checks (redeem, skin chips, rating); a failure is shown as a tip
// keyed by the code's name.
#include <cstdint>

namespace Quarn {

enum class ResultCode : int32_t {
    Ok = 0,
    Error = 1,
    NotEnoughGold = 2,
    NotEnoughCash = 3,
    NotEnoughAmazonCard = 4,
    NetworkError = 5,
    UnderReview = 6,
    TodayUsedUp = 7,
    NotEnough = 8,
    Evaluate_Ab_Close = 9,
    Evaluate_Time = 10,
    RedeemIsActivating = 11,
    RedeemIsVerifying = 12,
    RedeemIsProcessing = 13,
    NotEnoughTask1 = 14,
    NotEnoughTask2 = 15,
    RedeemIsFailure = 16,
    NotEnoughAbc = 17,
    NotEnoughDiamond = 18,
    PleaseCheckTheFormat = 19,
    RedeemSelectGameTps = 20,
    NotEnoughSkinChip = 21,
    WaitInfo = 22,
    ContinueTomorrowTps = 23,
    TargetNotReached = 24,
};

}  // namespace Quarn
