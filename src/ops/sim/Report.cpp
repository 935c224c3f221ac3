/*
 * Turns the players' rows and the record of their run into the report's files. WriteReport writes
 * the two tables and run.json from its arguments; for a full report it then computes Summary once
 * and hands that one JSON value to summary.json, the plots and the page, so their figures agree.
 * ToJson and RunFromJson are the two directions of run.json and must keep the same keys.
 */
#include "ops/sim/Report.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <sstream>
#include <stdexcept>

#include "ops/sim/Plots.h"

namespace ops {
namespace {

// With no values each band is 0, as Percentile gives 0 for none.
nlohmann::ordered_json Bands(const std::vector<int64_t>& values) {
    return {{"p10", Percentile(values, 10)}, {"p50", Percentile(values, 50)}, {"p90", Percentile(values, 90)}};
}

// 1.2345 becomes 123.45, rounds to 123 and gives 1.23.
double Hundredths(double value) { return std::round(value * 100.0) / 100.0; }

// Leaves out negative values, the -1 of a target never reached, which would pull the percentiles
// down. The result can be shorter than `rows`, so its indexes don't match players.
std::vector<int64_t> ColumnValues(const std::vector<PlayerRow>& rows, std::size_t column) {
    std::vector<int64_t> values;
    for (const PlayerRow& row : rows)
        if (row.values[column] >= 0) values.push_back(row.values[column]);
    return values;
}

// Closing before the check flushes the last bytes, so a write that fails then is still noticed. A
// file that could not be opened ends at the same throw.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Reads the keys that Summary sets: on a const JSON value `[]` does not add a missing key, so a
// key renamed there must be renamed here.
std::string Html(const nlohmann::ordered_json& summary) {
    std::string table;
    for (const auto& [name, bands] : summary["columns"].items())
        table += "<tr><td>" + name + "</td><td>" + bands["p10"].dump() + "</td><td>" + bands["p50"].dump() +
                 "</td><td>" + bands["p90"].dump() + "</td></tr>\n";
    std::string awards;
    for (const auto& [kind, offered] : summary["awards_per_100_shots"]["offered"].items())
        awards += "<tr><td>" + kind + "</td><td>" + offered.dump() + "</td><td>" +
                  summary["awards_per_100_shots"]["taken"][kind].dump() + "</td></tr>\n";
    std::string reach;
    for (const auto& [target, r] : summary["shots_to_reach"].items())
        reach += "<tr><td>" + target + "</td><td>" + r["players"].dump() + "</td><td>" + r["p10"].dump() +
                 "</td><td>" + r["p50"].dump() + "</td><td>" + r["p90"].dump() + "</td></tr>\n";
    // Numbers go through dump(); the texts use get, as dump() would put JSON quotes around them.
    const auto& run = summary["run"];
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Mergeup economy simulation</title>\n"
           "<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse;margin:1em 0}"
           "td,th{border:1px solid #bbb;padding:2px 8px;text-align:right}td:first-child{text-align:left}</style>"
           "</head><body>\n<h1>Economy simulation</h1>\n<p>" +
           run["players"].dump() + " players &times; " + run["shots"].dump() + " shots, seed " + run["seed"].dump() +
           ", aim " + run["aim"].get<std::string>() + ", videos " + run["videos"].get<std::string>() +
           ", configuration " + run["config"].get<std::string>() +
           ".</p>\n<img src=\"balances.png\" alt=\"gold and diamonds over shots\">\n"
           "<img src=\"highest.png\" alt=\"highest block\">\n<img src=\"awards.png\" alt=\"awards per 100 shots\">\n"
           "<h2>Per player</h2>\n<table><tr><th>column</th><th>p10</th><th>p50</th><th>p90</th></tr>\n" +
           table + "</table>\n<h2>Awards per 100 shots</h2>\n<table><tr><th>kind</th><th>offered</th><th>taken with a video</th></tr>\n" +
           awards + "</table>\n<h2>Shots to reach</h2>\n<table><tr><th>block</th><th>players</th><th>p10</th><th>p50</th><th>p90</th></tr>\n" +
           reach + "</table>\n</body></html>\n";
}

}  // namespace

nlohmann::ordered_json ToJson(const RunRecord& run) {
    return {{"players", run.players}, {"shots", run.shots},   {"seed", run.seed},     {"aim", run.aim},
            {"videos", run.videos},   {"config", run.config}, {"config_sha256", run.configSha256},
            {"assets_sha256", run.assetsSha256}, {"build", run.build}, {"shard", run.shard}, {"shards", run.shards}};
}

// at() throws when a key is missing, so an incomplete record is refused instead of being filled
// with RunRecord's defaults.
RunRecord RunFromJson(const nlohmann::json& json) {
    RunRecord run;
    run.players = json.at("players").get<int64_t>();
    run.shots = json.at("shots").get<int64_t>();
    run.seed = json.at("seed").get<uint64_t>();
    run.aim = json.at("aim").get<std::string>();
    run.videos = json.at("videos").get<std::string>();
    run.config = json.at("config").get<std::string>();
    run.configSha256 = json.at("config_sha256").get<std::string>();
    run.assetsSha256 = json.at("assets_sha256").get<std::string>();
    run.build = json.at("build").get<std::string>();
    run.shard = json.at("shard").get<int64_t>();
    run.shards = json.at("shards").get<int64_t>();
    return run;
}

nlohmann::ordered_json Summary(const RunRecord& run, const std::vector<PlayerRow>& rows) {
    nlohmann::ordered_json summary;
    nlohmann::ordered_json record = ToJson(run);
    // The summary must not depend on how the players were split; run.json keeps both fields.
    record.erase("shard");
    record.erase("shards");
    summary["run"] = record;
    for (std::size_t c = 0; c < ColumnCount; ++c) summary["columns"][ColumnNames()[c]] = Bands(ColumnValues(rows, c));
    int64_t shots = 0;
    for (const PlayerRow& row : rows) shots += row.values[Shots];
    // Without shots the factor is 0, so the rates come out as 0 with no division by zero.
    const double per100 = shots ? 100.0 / static_cast<double>(shots) : 0;
    for (std::size_t k = 0; k < kAwardKinds.size(); ++k) {
        // Relies on kAwardKinds having the order of both the Offered and the Taken columns: k = 2
        // is "gold", OfferedGold and TakenGold. TakenRevive lies past the five and gets no rate.
        const auto offered = ColumnValues(rows, OfferedNewBlock + k), taken = ColumnValues(rows, TakenNewBlock + k);
        // All players' offers over all players' shots, not a mean of each player's rate: 30 offers
        // in 2000 shots are 30 * 0.05 = 1.5.
        summary["awards_per_100_shots"]["offered"][kAwardKinds[k]] =
            Hundredths(static_cast<double>(std::accumulate(offered.begin(), offered.end(), int64_t{0})) * per100);
        summary["awards_per_100_shots"]["taken"][kAwardKinds[k]] =
            Hundredths(static_cast<double>(std::accumulate(taken.begin(), taken.end(), int64_t{0})) * per100);
    }
    for (auto [column, name] : {std::pair{ShotsTo512, "512"}, {ShotsTo2048, "2048"}, {ShotsTo4K, "4K"}}) {
        const auto reached = ColumnValues(rows, column);
        nlohmann::ordered_json entry = {{"players", reached.size()}};
        // The bands cover just the players who reached the block; "players" of 0 tells bands of 0
        // from real ones.
        entry.update(Bands(reached));
        summary["shots_to_reach"][name] = entry;
    }
    return summary;
}

void WriteReport(const std::filesystem::path& out, const RunRecord& run, const std::vector<PlayerRow>& rows, bool full) {
    std::ostringstream players, balances;
    WritePlayersHeader(players);
    WriteBalancesHeader(balances);
    // Lines follow the order of `rows`, so equal files need rows in equal order.
    for (const PlayerRow& row : rows) {
        WritePlayer(players, row);
        WriteBalances(balances, row);
    }
    // The folder `out` must exist already, as opening a file does not create it.
    WriteText(out / "players.csv", players.str());
    WriteText(out / "balances.csv", balances.str());
    WriteText(out / "run.json", ToJson(run).dump(2) + "\n");
    if (!full) return;
    const nlohmann::ordered_json summary = Summary(run, rows);
    WriteText(out / "summary.json", summary.dump(2) + "\n");
    // Drawn before the page that shows them: a picture that fails throws, and index.html is not
    // written.
    DrawPlots(out, rows, summary);
    WriteText(out / "index.html", Html(summary));
}

}  // namespace ops
