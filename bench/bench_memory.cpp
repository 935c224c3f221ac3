// Memory of long headless sessions on the board screen, a new game after every game over, frames
// drawn in software at the window's size: 1000 shots by touch, each followed by a frame (the resident
// size at shot 100 and shot 1000 and the process's peak); and 20,000 frames, every one drawn, with a
// shot every 30 frames (the peak; the goal: at most 120 MB).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "app/BoardScenario.h"
#include "engine/Renderer.h"
#include "game/board/GameMgr.h"
#include "game/board/BoardMgr.h"
#include "game/board/InPutMgr.h"
#include "LongSession.h"

namespace {

using bench::NewGameIfOver;
using bench::StatusMb;

// Starts the process's peak resident size afresh, so each benchmark reports its own.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_ThousandShotSession(benchmark::State& state) {
    ResetPeak();
    double at100 = 0, at1000 = 0;
    for (auto _ : state) {
        app::BoardSessionOptions options;
        options.seed = 7;
        app::BoardSession session(options);
        auto renderer = engine::MakeSoftwareRenderer({1080, 1920}, {540, 960});
        for (int shot = 1; shot <= 1000; ++shot) {
            NewGameIfOver(session);
            session.Shoot(shot * 7 % 5);
            session.app().Draw(*renderer);
            if (shot == 100) at100 = StatusMb("VmRSS");
        }
        at1000 = StatusMb("VmRSS");
    }
    state.counters["rss_at_100_MB"] = at100;
    state.counters["rss_at_1000_MB"] = at1000;
    state.counters["peak_MB"] = StatusMb("VmHWM");
}
BENCHMARK(BM_ThousandShotSession)->Iterations(1)->Unit(benchmark::kSecond);

void BM_TwentyThousandFrameSession(benchmark::State& state) {
    ResetPeak();
    for (auto _ : state) {
        app::BoardSessionOptions options;
        options.seed = 7;
        app::BoardSession session(options);
        const engine::Vector2 pixels{static_cast<float>(state.range(0)), static_cast<float>(state.range(1))};
        auto renderer = engine::MakeSoftwareRenderer({1080, 1920}, pixels);
        for (int frame = 1; frame <= 20000; ++frame) {
            if (frame % 30 == 0) {
                NewGameIfOver(session);
                session.Touch(session.game().InPutMgr->ColumnPoint(frame / 30 * 7 % 5));
            }
            session.app().Step();
            session.app().Draw(*renderer);
        }
    }
    state.counters["peak_MB"] = StatusMb("VmHWM");
}
BENCHMARK(BM_TwentyThousandFrameSession)->Args({540, 960})->Args({1080, 1920})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
