#pragma once
// The report of a simulation, made from the players' rows alone so that one run, its shards merged,
// or any spread of jobs give the same bytes: players.csv, balances.csv, summary.json, the plots and
// index.html.
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "ops/sim/PlayerRow.h"
#include "ops/sim/SimSettings.h"

namespace ops {

// What a report's rows were played with, recorded in run.json so shards can be checked and merged.
struct RunRecord {
    int64_t players = 0;
    int64_t shots = 0;
    uint64_t seed = 0;
    std::string aim;
    std::string videos;
    std::string config;       // "shipped", or the name of the configuration file played
    std::string configSha256;   // of the configuration's text as played
    std::string assetsSha256;   // of the other assets the players read
    std::string build;          // the binary's version and commit
    int64_t shard = 1, shards = 1;
};

nlohmann::ordered_json ToJson(const RunRecord& run);
RunRecord RunFromJson(const nlohmann::json& json);

nlohmann::ordered_json Summary(const RunRecord& run, const std::vector<PlayerRow>& rows);

// Writes the rows and run.json; with `full`, also the summary, the plots and index.html. Throws
// std::runtime_error naming a file that could not be written.
void WriteReport(const std::filesystem::path& out, const RunRecord& run, const std::vector<PlayerRow>& rows, bool full);

}  // namespace ops
