// A frame of the board screen while it plays, the work a player's frames are: a shot every 40 frames
// (seeded, money features on), the chains it sets off, the props the power bar releases and the
// reward dialogs they open (each closed after a second and a half), a new game after game over, over
// 2,400 frames drawn by the software renderer at the window's size. Reports the median and the 99th
// percentile of a frame's work (update and drawing) beside BM_FrameFloor (the goal: at most 0.3 ms
// at 540 x 960, 1.0 ms at 1080 x 1920, the 99th percentile within twice the median).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "LongSession.h"
#include "engine/Renderer.h"
#include "game/board/GameMgr.h"
#include "game/board/InPutMgr.h"

namespace {

constexpr int kFrames = 2400, kShotEvery = 40, kDialogFrames = 90;

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void BM_FramePlaying(benchmark::State& state) {
    const engine::Vector2 pixels{static_cast<float>(state.range(0)), static_cast<float>(state.range(1))};
    std::vector<double> work;
    for (auto _ : state) {
        app::BoardSessionOptions options;
        options.seed = 7;
        options.money = true;
        app::BoardSession session(options);
        auto renderer = engine::MakeSoftwareRenderer({1080, 1920}, pixels);
        auto& dialogs = Master::SDialogManager::instance();
        int dialogFor = 0;
        for (int frame = 1; frame <= kFrames; ++frame) {
            dialogFor = dialogs.hasAnyDialog() ? dialogFor + 1 : 0;
            if (dialogFor > kDialogFrames) dialogs.CloseAllDialog();
            if (frame % kShotEvery == 0) {
                bench::NewGameIfOver(session);
                session.Touch(session.game().InPutMgr->ColumnPoint(frame / kShotEvery * 2 % 5));
            }
            const auto start = std::chrono::steady_clock::now();
            session.app().Step();
            session.app().Draw(*renderer);
            work.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["median_ms"] = Percentile(work, 0.5);
    state.counters["p99_ms"] = Percentile(work, 0.99);
}
BENCHMARK(BM_FramePlaying)->Args({540, 960})->Args({1080, 1920})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
