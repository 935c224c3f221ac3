// From a fresh app to the loading screen's first frame on disk: the boot, the presenters, the loading
// panel, one frame, and that frame drawn in software at design size and written as a PNG.
#include <benchmark/benchmark.h>

#include "app/Boot.h"
#include "app/startup/LoadingSceneUI.h"
#include "support/TestApp.h"

namespace {

void BM_StartToLoadingFrame(benchmark::State& state) {
    testing_support::TempDir shot("bench-startup");
    for (auto _ : state) {
        testing_support::TestAppOptions options;
        options.boot = app::Boot;
        options.scene = app::kLoadingScene;
        testing_support::TestApp t(options);
        t.Frames(1);
        benchmark::DoNotOptimize(t.app().SaveScreenshot(shot.path() / "loading.png"));
    }
}
BENCHMARK(BM_StartToLoadingFrame)->Unit(benchmark::kMillisecond);

}  // namespace
