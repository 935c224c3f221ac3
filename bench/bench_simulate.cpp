// The economy simulator's goals: 1,000 players of 500 shots within 30 s on the machine's 15 cores,
// within 1.3 x of linear scaling from 1 to 8 jobs, and at most 100 MB of peak memory per job
// (the counter "job_peak_MB", the largest resident size of any job).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "app/BotBoardSession.h"
#include "ops/Simulate.h"
#include "support/TestApp.h"

namespace {

void Run(benchmark::State& state, int64_t players, int64_t shots, int jobs) {
    testing_support::TempDir out{"bench-simulate"};
    ops::SimulateOptions options;
    options.players = players;
    options.shots = shots;
    options.jobs = jobs;
    options.quiet = true;
    options.out = out.path().string();
    for (auto _ : state)
        if (ops::RunSimulate(options, app::MakeBotBoard) != 0) state.SkipWithError("the simulation failed");
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    state.counters["job_peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["players_per_s"] =
        benchmark::Counter(static_cast<double>(players * state.iterations()), benchmark::Counter::kIsRate);
}

// The scaling curve: the same 400 players of 500 shots on 1, 2, 4 and 8 jobs, long enough (tens of
// seconds on one job) that the run's fixed costs (start, report) weigh as they do in real use.
void BM_SimulateJobs(benchmark::State& state) { Run(state, 400, 500, static_cast<int>(state.range(0))); }
BENCHMARK(BM_SimulateJobs)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_SimulateThousandPlayers(benchmark::State& state) { Run(state, 1000, 500, 15); }
BENCHMARK(BM_SimulateThousandPlayers)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
