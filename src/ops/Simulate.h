#pragma once
// `mergeup simulate`: bot players on the real board, their rows and a report of the economy they met.
// `--shard K/N` plays one slice of the players; `--merge OUT DIR...` joins the slices' folders into the
// report one run would have written.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ops/sim/BotBoard.h"

namespace CLI {
class App;
}

namespace ops {

struct SimulateOptions {
    std::optional<int64_t> players;
    std::optional<int64_t> shots;
    uint64_t seed = 1;
    std::string config;            // empty: the shipped numeric configuration
    std::string policy = "greedy";
    std::string videos = "half";
    std::optional<int> jobs;       // default: the machine's cores
    std::string out;
    std::string shard;             // "K/N"
    std::vector<std::string> merge;   // OUT, then the shard folders
    std::string assets;
    bool quiet = false;            // no progress bar
    std::string build;             // the binary's version, recorded with the rows
};

CLI::App* AddSimulateCommand(CLI::App& cli, SimulateOptions& options);
// 0 written, 1 a failure while playing or writing, 2 bad input; every failure one line on standard
// error starting with "mergeup: simulate:".
int RunSimulate(const SimulateOptions& options, const BotBoardFactory& factory);

}  // namespace ops
