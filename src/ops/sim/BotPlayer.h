#pragma once
// One bot player: its shots on a fresh board, every reward dialog answered by the video policy, a lost
// game revived or restarted, and what it earned.
#include "ops/sim/BotBoard.h"
#include "ops/sim/PlayerRow.h"
#include "ops/sim/SimSettings.h"

namespace ops {

PlayerRow PlayBot(const BotBoardFactory& factory, const SimSettings& settings, int64_t player);

}  // namespace ops
