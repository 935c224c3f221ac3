#pragma once
// The ids of the games a player redeems for, in the order of their type numbers (1 is "ML").
#include <array>

namespace Redeem {

inline constexpr std::array<const char*, 9> GameIds = {"ML", "FF", "RB", "LOL", "PM", "BS", "LM", "CC", "CD"};

}  // namespace Redeem
