/*
 * Runs the simulate command in one of two ways: it plays a slice of bot players and writes their
 * report, or it joins the folders of earlier slices into one. A play run checks its options,
 * prepares a scratch folder inside the output folder, settles which numeric configuration and
 * assets the players get, and hands the range to PlayPlayers. A merge reads each folder's record
 * and rows and refuses them unless they form one complete run. Both end in WriteReport, and both
 * signal failure by throwing, which RunSimulate turns into an exit code.
 */
#include "ops/Simulate.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/DefaultAssets.h"
#include "ops/CheckConfig.h"
#include "ops/InputFile.h"
#include "ops/sim/Digest.h"
#include "ops/sim/Jobs.h"
#include "ops/sim/Report.h"

namespace ops {
namespace {

namespace fs = std::filesystem;

// Bad input: refused before anything plays.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

int Fail(const std::string& line, int code) {
    std::fprintf(stderr, "mergeup: simulate: %s\n", line.c_str());
    return code;
}

fs::path Assets(const SimulateOptions& o) { return o.assets.empty() ? engine::DefaultAssetsDir() : fs::path(o.assets); }

// A folder that can take the report; made when missing.
void Writable(const fs::path& out) {
    // The probe's outcome is taken before the removal, which reuses ec and would overwrite the
    // error from making the folders. The temporary stream is already closed when the probe is
    // removed.
    std::error_code ec;
    fs::create_directories(out, ec);
    const fs::path probe = out / ".mergeup-probe";
    const bool ok = !ec && std::ofstream(probe).good();
    fs::remove(probe, ec);
    if (!ok) throw InputError("--out " + out.string() + ": cannot write there");
}

// Overflowing or non-numeric parts make stoll throw and get the K/N message.
std::pair<int64_t, int64_t> ParseShard(const std::string& text) {
    std::size_t slash = text.find('/'), used1 = 0, used2 = 0;
    int64_t k = 0, n = 0;
    try {
        if (slash == std::string::npos) throw std::invalid_argument("");
        k = std::stoll(text.substr(0, slash), &used1);
        n = std::stoll(text.substr(slash + 1), &used2);
    } catch (const std::exception&) {
        throw InputError("--shard " + text + ": expected K/N, e.g. 2/3");
    }
    // stoll stops at the first character it can't use, so the consumed lengths must match the
    // parts: "2x/3" consumes 1 character before a slash at 2 and is refused, as is "2/3/4", where
    // 1 of 3 is consumed. With n at least 1, later divisions by the slice count can't hit zero.
    if (used1 != slash || used2 != text.size() - slash - 1 || n < 1 || k < 1 || k > n)
        throw InputError("--shard " + text + ": expected K/N with 1 <= K <= N");
    return {k, n};
}

constexpr const char* kNumericConfig = "jsonmeta/game_core_config.json";

// The numeric configuration's text the players play: the shipped one, or the checked --config file.
std::string ConfigText(const SimulateOptions& o, const fs::path& assets) {
    // A shipped configuration is only read; the checks below apply to a file given with --config.
    if (o.config.empty()) return ReadInputFile(assets / kNumericConfig);
    std::string text;
    try {
        text = ReadInputFile(o.config);
    } catch (const InputFileError& e) {
        throw InputError(std::string("--config ") + e.what());
    }
    // Readability is tested first, then the kind, then the remaining problems, so a file of the
    // wrong kind gets one clear refusal instead of a list. The problems are printed one per line
    // before the closing refusal.
    const FileCheck check = CheckConfigText(o.config, text, assets);
    if (!check.readable) throw InputError("--config " + check.lines.at(0));
    if (check.kind != ConfigKind::Numeric) throw InputError("--config " + o.config + ": not a numeric configuration");
    if (!check.lines.empty()) {
        for (const auto& line : check.lines) std::fprintf(stderr, "%s\n", line.c_str());
        throw InputError("--config " + o.config + ": refused, " + std::to_string(check.lines.size()) + " problems");
    }
    return text;
}

// The players' assets: the shipped ones, or a copy whose numeric configuration is the --config text.
fs::path PlayAssets(const SimulateOptions& o, const fs::path& scratch, const std::string& text) {
    // The copy is made of links except for one file. The jsonmeta folder is created for real and
    // its entries linked one by one, because writing through a linked folder would change the
    // shipped configuration. Link targets are absolute, since a relative target would be resolved
    // from the scratch folder.
    const fs::path assets = Assets(o);
    if (o.config.empty()) return assets;
    const fs::path copy = scratch / "assets";
    fs::create_directories(copy / "jsonmeta");
    for (const auto& entry : fs::directory_iterator(assets))
        if (entry.path().filename() != "jsonmeta") fs::create_directory_symlink(fs::absolute(entry.path()), copy / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(assets / "jsonmeta"))
        if (entry.path().filename() != "game_core_config.json")
            fs::create_symlink(fs::absolute(entry.path()), copy / "jsonmeta" / entry.path().filename());
    // The text checked is the text played, whatever happens to the file meanwhile.
    if (!(std::ofstream(copy / kNumericConfig, std::ios::binary) << text))
        throw std::runtime_error("cannot write " + (copy / kNumericConfig).string());
    return copy;
}

// Checks the numbers before anything touches the disk. The policy and video names were already
// limited by the command line's validators, so the last branches stand for greedy and half. The
// assets folder is left for Simulate to fill in.
SimSettings Settings(const SimulateOptions& o) {
    if (!o.players || !o.shots) throw InputError("--players and --shots are needed");
    if (*o.players < 1) throw InputError("--players " + std::to_string(*o.players) + ": at least 1");
    if (*o.shots < 1) throw InputError("--shots " + std::to_string(*o.shots) + ": at least 1");
    if (o.jobs && *o.jobs < 1) throw InputError("--jobs " + std::to_string(*o.jobs) + ": at least 1");
    if (o.out.empty()) throw InputError("--out is needed");
    SimSettings s;
    s.players = *o.players;
    s.shots = *o.shots;
    s.seed = o.seed;
    s.aim = o.policy == "random" ? AimPolicy::Random : AimPolicy::Greedy;
    s.videos = o.videos == "always" ? VideoPolicy::Always : o.videos == "never" ? VideoPolicy::Never : VideoPolicy::Half;
    return s;
}

int Simulate(const SimulateOptions& o, const BotBoardFactory& factory) {
    SimSettings settings = Settings(o);
    const auto [shard, shards] = o.shard.empty() ? std::pair<int64_t, int64_t>{1, 1} : ParseShard(o.shard);
    // A slice's bounds are K × P / N in 64 bits.
    if (const int64_t most = std::numeric_limits<int64_t>::max() / shards; settings.players > most)
        throw InputError("--players " + std::to_string(settings.players) + ": at most " + std::to_string(most) +
                         " with --shard " + o.shard);
    // From here on the disk is touched: leftovers of an earlier run are cleared, and the guard
    // removes the scratch folder on return as well as on an exception. It has to outlive
    // PlayPlayers, because the players may be reading assets from it.
    const fs::path out = o.out;
    Writable(out);
    const fs::path scratch = out / ".work";
    std::error_code ec;
    fs::remove_all(scratch, ec);
    struct Cleanup {
        fs::path path;
        ~Cleanup() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } cleanup{scratch};
    fs::create_directories(scratch);
    const std::string config = ConfigText(o, Assets(o));
    settings.assetsDir = PlayAssets(o, scratch, config);
    // The record keeps just the configuration's file name; its digest is what tells two contents
    // apart. The assets digest leaves that file out, so a changed configuration shows up in one
    // digest and not in both.
    const RunRecord run{settings.players,
                        settings.shots,
                        settings.seed,
                        o.policy,
                        o.videos,
                        o.config.empty() ? "shipped" : fs::path(o.config).filename().string(),
                        Sha256(config),
                        FolderSha256(Assets(o), kNumericConfig),
                        o.build,
                        shard,
                        shards};
    // Each slice starts where the previous one ends, as both bounds come from the same formula.
    // With 10 players in 3 slices the bounds are 0, 3, 6 and 10, giving 3, 3 and 4 players. With
    // fewer players than slices some slices are empty: 2 players in 3 slices leave the first with
    // none.
    const int64_t first = (shard - 1) * settings.players / shards;
    const PlayerRange range{first, shard * settings.players / shards - first};
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one job.
    const int jobs = o.jobs.value_or(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    // Progress is shown only when standard error is a terminal, so redirected logs stay free of
    // it.
    const auto rows = PlayPlayers(factory, settings, range, jobs, scratch / "jobs", !o.quiet && isatty(2));
    WriteReport(out, run, rows, shards == 1);
    return 0;
}

// The settings and digests in which `other` differs from `first`, each with both values.
std::string Differences(const RunRecord& first, const RunRecord& other) {
    // Comparing the JSON forms lets each difference be named by its key. The shard entry is
    // skipped because it is expected to differ between slices.
    const nlohmann::ordered_json a = ToJson(first), b = ToJson(other);
    std::string differences;
    for (const auto& [key, value] : a.items())
        if (key != "shard" && b[key] != value)
            differences += (differences.empty() ? "" : ", ") + key + " " + b[key].dump() + " instead of " + value.dump();
    return differences;
}

// Every slice once, all from the same run.
int Merge(const SimulateOptions& o) {
    // The first value is the output folder, so two values mean one shard folder.
    if (o.merge.size() < 2) throw InputError("--merge OUT DIR...: at least one shard folder");
    const fs::path out = o.merge[0];
    std::vector<PlayerRow> rows;
    std::optional<RunRecord> first;
    std::vector<bool> seen;
    for (std::size_t i = 1; i < o.merge.size(); ++i) {
        const fs::path dir = o.merge[i];
        for (const char* file : {"run.json", "players.csv", "balances.csv"})
            if (!fs::exists(dir / file)) throw InputError(dir.string() + ": not a shard folder (run.json, players.csv, balances.csv)");
        const nlohmann::json runJson = ReadInputJson(dir / "run.json");
        RunRecord run;
        try {
            run = RunFromJson(runJson);
        } catch (const std::exception& e) {
            throw InputError((dir / "run.json").string() + ": " + e.what());
        }
        // Every slice needs a folder of its own, so more slices than folders can never merge.
        if (run.shards < 1 || run.shards > static_cast<int64_t>(o.merge.size() - 1))
            throw InputError((dir / "run.json").string() + ": " + std::to_string(run.shards) + " slices but " +
                             std::to_string(o.merge.size() - 1) + " shard folders given");
        // The first folder's record becomes the reference for the others and sets how many slices
        // are awaited.
        if (!first) {
            first = run;
            seen.assign(static_cast<std::size_t>(run.shards), false);
        }
        if (const std::string differences = Differences(*first, run); !differences.empty())
            throw InputError(dir.string() + ": from another run than " + o.merge[1] + ": " + differences);
        // The range is tested before the lookup, so a shard number of 0 never becomes an index.
        if (run.shard < 1 || run.shard > run.shards || seen[run.shard - 1])
            throw InputError(dir.string() + ": shard " + std::to_string(run.shard) + " given twice or out of range");
        seen[run.shard - 1] = true;
        std::istringstream players(ReadInputFile(dir / "players.csv")), balances(ReadInputFile(dir / "balances.csv"));
        try {
            for (PlayerRow& row : ReadRows(players, balances, dir.string())) rows.push_back(std::move(row));
        } catch (const std::runtime_error& e) {
            throw InputError(e.what());
        }
    }
    for (std::size_t k = 0; k < seen.size(); ++k)
        if (!seen[k]) throw InputError("shard " + std::to_string(k + 1) + "/" + std::to_string(seen.size()) + " is missing");
    // Sorting by player makes the result independent of the order in which the folders were given.
    std::sort(rows.begin(), rows.end(), [](const PlayerRow& a, const PlayerRow& b) { return a.player < b.player; });
    if (static_cast<int64_t>(rows.size()) != first->players)
        throw InputError(std::to_string(rows.size()) + " players in the shards instead of " + std::to_string(first->players));
    // The output folder is touched only after every check has passed, so a refused merge leaves it
    // as it was. The record is then rewritten as slice 1 of 1, as for a run played whole.
    Writable(out);
    first->shard = first->shards = 1;
    WriteReport(out, *first, rows, true);
    return 0;
}

// A seed is written as a whole number that fits 64 bits: no sign, nothing clamped.
const CLI::Validator kSeedText(
    [](std::string& text) {
        // from_chars takes no leading space or sign and reports overflow as an error, so "-1" and
        // 18446744073709551616 are both refused. The end check refuses trailing text such as
        // "12x". An empty result tells CLI11 that the value is valid.
        uint64_t seed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
        return error == std::errc{} && end == text.data() + text.size()
                   ? std::string()
                   : text + ": expected a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max());
    },
    "SEED");

}  // namespace

// The options are bound by reference, so `o` must outlive the parsing. None is marked as required
// here, because a merge needs neither players nor shots; Settings demands them when a run is
// played.
CLI::App* AddSimulateCommand(CLI::App& cli, SimulateOptions& o) {
    CLI::App* sim = cli.add_subcommand("simulate", "Play bot players on the real board and report the economy they met");
    sim->add_option("--players", o.players, "How many bot players");
    sim->add_option("--shots", o.shots, "Shots each player takes");
    sim->add_option("--seed", o.seed, "Fixes every player's draws (default 1)")->check(kSeedText);
    sim->add_option("--config", o.config, "Play this numeric configuration instead of the shipped one");
    sim->add_option("--policy", o.policy, "How the bots aim: greedy or random")->check(CLI::IsMember({"greedy", "random"}));
    sim->add_option("--videos", o.videos, "When the bots watch a video: always, never or half")
        ->check(CLI::IsMember({"always", "never", "half"}));
    sim->add_option("--jobs", o.jobs, "Parallel processes (default: the machine's cores)");
    sim->add_option("--out", o.out, "Folder of the report");
    sim->add_option("--shard", o.shard, "Play only the K-th of N slices of the players: K/N");
    sim->add_option("--merge", o.merge, "OUT DIR...: join shard folders into OUT")->expected(2, -1);
    sim->add_option("--assets", o.assets, "Folder of the game's assets");
    sim->add_flag("--quiet", o.quiet, "No progress bar");
    return sim;
}

// InputError has to be caught before std::exception, its base, or bad input would return 1 instead
// of 2.
int RunSimulate(const SimulateOptions& o, const BotBoardFactory& factory) {
    try {
        return o.merge.empty() ? Simulate(o, factory) : Merge(o);
    } catch (const InputError& e) {
        return Fail(e.what(), 2);
    } catch (const InputFileError& e) {
        return Fail(e.what(), 2);
    } catch (const std::exception& e) {
        return Fail(e.what(), 1);
    }
}

}  // namespace ops
