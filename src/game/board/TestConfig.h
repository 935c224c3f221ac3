#pragma once
// The fixed board the test panel loads.
#include <array>

#include "game/board/GameConfig.h"

namespace RUVU {

struct TestConfig {
    static constexpr std::array<std::array<int, GameConfig::Column>, GameConfig::Row> TestArray = {{
        {8, 4, 2, 32, 64},
        {2048, 4096, 2048, 64, 32},
        {1024, 128, 8192, 4096, 1024},
        {2, 4, 128, 1024, 2048},
        {4, 8, 64, 128, 1024},
        {8, 32, 16, 4096, 0},
        {0, 0, 0, 0, 0},
    }};
};

}  // namespace RUVU
