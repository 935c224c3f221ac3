#include <benchmark/benchmark.h>

#include <chrono>

#include "app/BoardScenario.h"
#include "engine/App.h"
#include "engine/Prefs.h"
#include "game/board/BoardMgr.h"
#include "support/TestApp.h"

namespace {

// A 16, a 32 and an 8 waiting above where the 8 is shot: 16, then 32, then 64, in three passes.
const app::BoardValues kChainBoard = {{{32, 16, 0, 0, 0}, {0, 8, 0, 0, 0}}};

// One shot from the touch to the end of its three-step chain, the whole frame stepping headless on
// the virtual clock; the board is set up again outside the timing.
void BM_ShotChain(benchmark::State& state) {
    app::BoardSessionOptions options;
    options.seed = 1;
    app::BoardSession session(options);
    for (auto _ : state) {
        state.PauseTiming();
        session.board().ResetGame();
        session.Load(kChainBoard, 8, 0);
        state.ResumeTiming();
        app::ShotResult shot = session.Shoot(1, 4);
        if (shot.combo != 3) state.SkipWithError("the chain did not run");
        benchmark::DoNotOptimize(shot);
    }
}
BENCHMARK(BM_ShotChain)->Unit(benchmark::kMillisecond);

// What one shot and its chain cost the store on a real, synced database: the transactions handed
// to the writer thread, their bytes, and the time until the shot is on the disk (the writer's
// commits and syncs, timed from the shot to its last commit).
void BM_ShotCommit(benchmark::State& state) {
    testing_support::TempDir data("bench-commit");
    app::BoardSessionOptions options;
    options.seed = 1;
    options.dataDir = data.path();
    app::BoardSession session(options);
    engine::PlayerPrefs& prefs = session.app().prefs();
    double batches = 0, bytes = 0;
    bool counting = false;
    prefs.onHand = [&](const engine::PlayerPrefs::Changes& changes, bool) {
        if (!counting) return;
        batches += 1;
        for (const auto& [key, value] : changes) bytes += static_cast<double>(key.size() + (value ? value->size() : 0));
    };
    for (auto _ : state) {
        state.PauseTiming();
        session.board().ResetGame();
        session.Load(kChainBoard, 8, 0);
        session.Settle();
        for (int frame = 0; frame < 3; ++frame) session.app().Step();
        prefs.WaitForCommit();
        counting = true;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        session.Shoot(1, 4);
        for (int frame = 0; frame < 3; ++frame) session.app().Step();
        prefs.WaitForCommit();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        counting = false;
    }
    state.counters["batches"] = benchmark::Counter(batches, benchmark::Counter::kAvgIterations);
    state.counters["bytes"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShotCommit)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
