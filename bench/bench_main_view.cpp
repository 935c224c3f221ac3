// One frame of the board screen with a full board: the frame's update (board, views, tweens, the
// power bar's cycle) and the whole screen drawn by the software renderer at the window's size;
// beside it the floor of that renderer, one opaque full-screen copy (the goal: a frame of the board
// screen within twice the floor at 540 x 960, within 2.5 ms at 1080 x 1920).
#include <benchmark/benchmark.h>

#include <fstream>

#include "app/BoardScenario.h"
#include "engine/Renderer.h"
#include "support/TestApp.h"

namespace {

// Thirty blocks of every colour, none mergeable with a neighbour.
app::BoardValues FullBoard() {
    app::BoardValues values{};
    for (std::size_t r = 0; r < 6; ++r)
        for (std::size_t c = 0; c < 5; ++c) values[r][c] = int64_t{2} << ((r * 5 + c * 2) % 11);
    return values;
}

void BM_FrameMainView(benchmark::State& state) {
    app::BoardSessionOptions options;
    options.seed = 1;
    options.money = true;
    app::BoardSession session(options);
    session.Load(FullBoard(), 2, 5);
    const engine::Vector2 pixels{static_cast<float>(state.range(0)), static_cast<float>(state.range(1))};
    auto renderer = engine::MakeSoftwareRenderer({1080, 1920}, pixels);
    auto frame = [&] {
        session.app().Step();
        session.app().Draw(*renderer);
    };
    for (int i = 0; i < 30; ++i) frame();  // images rasterised once, the power bar tweened in
    for (auto _ : state) frame();
}
BENCHMARK(BM_FrameMainView)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_FrameFloor(benchmark::State& state) {
    testing_support::TempDir dir("bench-floor");
    std::ofstream(dir.path() / "opaque.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920"><rect width="1080" height="1920" fill="#3c7a5a"/></svg>)";
    engine::ImagePtr image = engine::LoadImage(dir.path() / "opaque.svg");
    const engine::Vector2 pixels{static_cast<float>(state.range(0)), static_cast<float>(state.range(1))};
    auto renderer = engine::MakeSoftwareRenderer({1080, 1920}, pixels);
    auto frame = [&] {
        renderer->BeginFrame(engine::Color::Black());
        renderer->DrawImage(image, {0, 0, 1080, 1920}, engine::Color::White());
        renderer->EndFrame();
    };
    frame();  // rasterised once
    for (auto _ : state) frame();
}
BENCHMARK(BM_FrameFloor)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace
