#pragma once
// The target games whose skins are collected (the same games and values as the redeem feature's),
// and NO for all of them at once.
#include <array>
#include <cstdint>
#include <string>

namespace Redeem {

enum class GameOutType : int32_t { NO = -1, ML = 1, FF = 2, RB = 3, LOL = 4, PM = 5, BS = 6, LM = 7, CC = 8, CD = 9 };

// "ML", "FF", ...; "NO" for any other value.
std::string GameName(GameOutType t);

using GameList = std::array<GameOutType, 3>;

}  // namespace Redeem
