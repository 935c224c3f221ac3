#pragma once
// The simulator's bots play on the same board session as `mergeup board`, money features on.
#include <memory>

#include "ops/sim/BotBoard.h"

namespace app {

std::unique_ptr<ops::BotBoard> MakeBotBoard(const ops::BotBoardOptions& options);

}  // namespace app
