// A long headless session: 100,000 frames on the board screen, a touch on a column every 4 frames
// (shots land whenever the board takes one), a frame drawn in software every 100, a new game after
// every game over. Reports the resident size after warm-up and at the end, and its growth.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "app/BoardScenario.h"
#include "engine/Renderer.h"
#include "game/board/BoardMgr.h"
#include "game/board/GameMgr.h"
#include "game/board/InPutMgr.h"
#include "LongSession.h"

namespace {

constexpr int kFrames = 100000;
// The texture caches drop what no drawn frame used for 120 of them; drawn every 100th frame, that
// is 12,000 frames before they hold only what the board lately showed.
constexpr int kWarmUp = 20000;

void BM_SoakHundredThousandFrames(benchmark::State& state) {
    double warm = 0, end = 0;
    for (auto _ : state) {
        app::BoardSessionOptions options;
        options.seed = 11;
        app::BoardSession session(options);
        auto renderer = engine::MakeSoftwareRenderer({1080, 1920}, {540, 960});
        for (int frame = 1; frame <= kFrames; ++frame) {
            bench::NewGameIfOver(session);
            // A touch takes two frames: press, then release with the next step.
            if (frame % 4 == 0) session.Touch(session.game().InPutMgr->ColumnPoint(frame / 4 * 3 % 5));
            session.app().Step();
            if (frame % 100 == 0) session.app().Draw(*renderer);
            if (frame == kWarmUp) warm = bench::StatusMb("VmRSS");
        }
        end = bench::StatusMb("VmRSS");
    }
    state.counters["rss_after_warmup_MB"] = warm;
    state.counters["rss_at_end_MB"] = end;
    state.counters["rss_growth_pct"] = warm > 0 ? (end - warm) / warm * 100 : 0;
}
BENCHMARK(BM_SoakHundredThousandFrames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
