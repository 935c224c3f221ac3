#pragma once
// Plays a range of players in parallel processes, each on its own boards, and gathers their rows in
// player order. Each job takes the next player left when it is free, and ends when its parent does.
// A progress bar goes to standard error.
#include <filesystem>
#include <vector>

#include "ops/sim/BotBoard.h"
#include "ops/sim/PlayerRow.h"
#include "ops/sim/SimSettings.h"

namespace ops {

struct PlayerRange {
    int64_t first = 0;
    int64_t count = 0;
};

// `scratch` holds each job's rows until they are gathered. When a job fails the others stop, and this
// throws std::runtime_error saying what the first one met.
std::vector<PlayerRow> PlayPlayers(const BotBoardFactory& factory, const SimSettings& settings, PlayerRange range,
                                   int jobs, const std::filesystem::path& scratch, bool progress);

}  // namespace ops
