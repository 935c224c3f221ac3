// The UI toolkit's costs on a screen the size of the main view: 300 objects (50 text fields,
// 100 SVG images, 150 graphs) drawn by the software renderer, and one hit test in it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Renderer.h"
#include "ui/UI.h"

namespace {

using namespace ui;

std::shared_ptr<GRoot> MakeScreen() {
    UIPackage::RemoveAllPackages();
    UIPackage::SetRoot(std::filesystem::path(MERGEUP_SOURCE_DIR) / "tests/ui/data");
    UIPackage::AddPackage("Sample");
    auto root = std::make_shared<GRoot>(Vector2{1080, 1920});
    auto screen = std::make_shared<GComponent>();
    screen->SetSize(1080, 1920);
    root->AddChild(screen);
    // Rows of ten cells of 108 x 64: a graph behind every cell, an image on two of three, a text on one of six.
    for (int i = 0; i < 150; ++i) {
        float x = static_cast<float>(i % 10) * 108, y = static_cast<float>(i / 10) * 128;
        auto tile = std::make_shared<GGraph>();
        tile->DrawRoundRect(100, 120, Color{0.3f + 0.004f * static_cast<float>(i), 0.6f, 0.5f, 1}, 18, 3,
                            Color::White());
        tile->SetXY(x + 4, y + 4);
        screen->AddChild(tile);
        if (i % 3 != 2) {
            GObjectPtr image = UIPackage::CreateObject("Sample", i % 2 ? "Star" : "Tile");
            image->SetSize(80, 80);
            image->SetXY(x + 14, y + 10);
            screen->AddChild(image);
        }
        if (i % 3 == 2) {
            auto text = std::make_shared<GTextField>();
            TextFormat format;
            format.size = 30;
            format.bold = true;
            format.color = Color::White();
            text->SetTextFormat(format);
            text->SetText(std::to_string(1 << (i % 11 + 1)));
            text->SetXY(x + 20, y + 90);
            screen->AddChild(text);
        }
    }
    return root;
}

void BM_UiRenderFull(benchmark::State& state) {
    auto root = MakeScreen();
    Vector2 pixels{static_cast<float>(state.range(0)), static_cast<float>(state.range(1))};
    auto renderer = engine::MakeSoftwareRenderer({1080, 1920}, pixels);
    auto frame = [&] {
        renderer->BeginFrame(Color::Black());
        root->Draw(*renderer);
        renderer->EndFrame();
    };
    frame();  // rasterises once; every later frame only copies
    for (auto _ : state) frame();
    state.counters["objects"] = static_cast<double>(root->GetChildAt(0)->asCom()->numChildren());
}
BENCHMARK(BM_UiRenderFull)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_UiHitTest(benchmark::State& state) {
    auto root = MakeScreen();
    int i = 0;
    for (auto _ : state) {
        Vector2 p{static_cast<float>((i * 37) % 1080), static_cast<float>((i * 91) % 1920)};
        benchmark::DoNotOptimize(root->HitTest(p));
        ++i;
    }
}
BENCHMARK(BM_UiHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
