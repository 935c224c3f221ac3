#include <benchmark/benchmark.h>

#include "app/BoardScenario.h"
#include "game/board/BoardMgr.h"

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

}  // namespace
