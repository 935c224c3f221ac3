#pragma once
// What the native side reports back, and the game-side callbacks it reports to.
#include <functional>

namespace Quarn {

enum class AdType { AdShow = 0, AdReward = 1, AdClose = 2, AdFail = 3, AdClick = 4 };
enum class ShareType { RewardAnim = 0, IconAnim = 1, StateChage = 2 };

using AdAction = std::function<void(AdType type)>;
using AbAction = std::function<void(bool isCache)>;
using ShareAction = std::function<void(ShareType shareType, int rewardType, double rewardVal, int animType,
                                       bool shareSwitchOpen, bool crossSwitchOpen, double withdrawBalance)>;

}  // namespace Quarn
