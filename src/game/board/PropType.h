#pragma once
// The kinds of props: as drawn by the tables, and as the main view animates them.
#include <cstdint>

namespace RUVU {

enum class PropType : int32_t { Rainbow = 0, ElimentLight = 1, LevelUp = 2 };

enum class PropEnum : int32_t { RainBowEnum = 0, ElimentLightEnum = 1, RandomUplevelEnum = 2 };

}  // namespace RUVU
