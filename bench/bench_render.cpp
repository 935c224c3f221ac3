// A main-view-sized screen drawn by the software renderer at 540 x 960: 150 shapes, 100 images and
// 50 texts, every one unchanged from the frame before (the goal: at most 8 ms a frame).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/render/RendererStats.h"
#include "support/TestApp.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::ShapeKind;

// The images are loaded once and Draw has fixed inputs, so every call issues the same draws in the
// same order.
struct Screen {
    std::vector<engine::ImagePtr> images;

    Screen() {
        auto data = testing_support::SourceDir() / "tests/engine/data";
        images = {engine::LoadImage(data / "badge.svg"), engine::LoadImage(data / "halves.png")};
    }

    void Draw(engine::Renderer& r) const {
        const Color tiles[] = {*Color::FromHex("#F2B179"), *Color::FromHex("#F59563"), *Color::FromHex("#EDCF72")};
        r.BeginFrame(*Color::FromHex("#FFF4E0"));
        for (int i = 0; i < 150; ++i) {  // a board of 10 x 15 cells
            // The last cell, i = 149, spans (948, 1688) to (1044, 1792), inside the 1080 x 1920
            // design area.
            Rect cell{30 + static_cast<float>(i % 10) * 102, 120 + static_cast<float>(i / 10) * 112, 96, 104};
            // Each kind gets 50 cells. Rounded rectangles and ellipses both walk through the three
            // colours: i = 0, 3, 6 and i = 2, 5, 8 give tiles 0, 1, 2.
            switch (i % 3) {
                case 0: r.DrawShape(cell, {ShapeKind::RoundedRect, tiles[i % 9 / 3], 4, Color::White(), 18}); break;
                case 1: r.DrawShape(cell, {ShapeKind::Rect, {0.35f, 0.24f, 0.17f, 0.25f}}); break;
                default: r.DrawShape(cell, {ShapeKind::Ellipse, tiles[i % 9 / 3]}); break;
            }
        }
        for (int i = 0; i < 100; ++i) {
            Rect icon{40 + static_cast<float>(i % 10) * 102, 130 + static_cast<float>(i / 10) * 168, 76, 76};
            // Every fourth icon is translucent. Those indices are even, so the badge is drawn with
            // both tints, 25 times each, and the other image only in opaque white.
            Color tint = i % 4 == 0 ? Color{1, 1, 1, 0.8f} : Color::White();
            r.DrawImage(images[static_cast<std::size_t>(i % 2)], icon, tint);
        }
        for (int i = 0; i < 50; ++i) {
            engine::TextStyle style{"", i % 2 ? 40.f : 30.f, *Color::FromHex("#5A3E2B"), i % 5 == 0};
            // No two labels are equal, so no text repeats within a frame: i = 3 shows 375 and i =
            // 4 shows Lv 4.
            std::string label = i % 3 == 0 ? "金币 " + std::to_string(i * 125) : "Lv " + std::to_string(i);
            r.DrawText(label, {40 + static_cast<float>(i % 5) * 210, 140 + static_cast<float>(i / 5) * 176}, style);
        }
        r.EndFrame();
    }
};

void BM_RenderPrimitives(benchmark::State& state) {
    Screen screen;
    auto renderer = engine::MakeSoftwareRenderer({1080, 1920}, {540, 960});
    screen.Draw(*renderer);  // rasterise once, as the first frame of a screen does
    int rasters = 0;
    for (auto _ : state) {
        screen.Draw(*renderer);
        auto stats = engine::StatsOf(*renderer);
        // Overwritten each round, so the counter shows the reading after the last frame.
        rasters = stats.imageRasters + stats.shapeRasters + stats.textRasters;
    }
    // 150 shapes, 100 images and 50 texts; a change to the loops in Draw must be carried over here
    // by hand.
    state.counters["draws"] = 300;
    state.counters["rasterisations"] = rasters;
    state.SetLabel("540x960 software");
}
BENCHMARK(BM_RenderPrimitives)->Unit(benchmark::kMillisecond);

}  // namespace
