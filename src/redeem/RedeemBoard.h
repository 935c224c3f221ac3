#pragma once
// What the redeem screens need of the board, which sits above them: start-up hands it in.
#include <cstdint>
#include <functional>
#include <string>

namespace Redeem {

struct RedeemBoard {
    std::function<int64_t()> maxBlockLevel;              // the exponent of the highest block reached
    std::function<std::string(int64_t)> blockName;       // the shown name of a block level
    std::function<std::string(int64_t)> blockImage;      // the tile picture of a block level ("" for none)
    std::function<void()> startTutorial;                 // the board's three-shot tutorial

    // This run's hooks; empty ones answer 0, the level in digits, no picture, and nothing.
    static RedeemBoard& instance();
};

}  // namespace Redeem
