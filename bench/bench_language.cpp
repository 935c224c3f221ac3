// Switching the language with 500 observed text fields on the stage: every field is re-localised
// (its text set anew and laid out again). Goal: at most 1 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "presenter/assets/SAssetsManager.h"
#include "presenter/language/LanguageMgr.h"
#include "support/TestApp.h"
#include "ui/UI.h"

namespace {

constexpr int kFields = 500;
constexpr int kKeys = 20;  // a dialog-sized vocabulary, shared by the fields

// Short texts of a real screen, one row per key.
void WriteTable(const std::filesystem::path& assets) {
    std::filesystem::create_directories(assets / "jsonmeta");
    std::ofstream out(assets / "jsonmeta/language_config.json");
    out << R"([{"textKey": "languageName", "en": "English", "zh": "中文"})";
    for (int i = 0; i < kKeys; ++i)
        out << R"(, {"textKey": "Key)" << i << R"(", "en": "Collect reward )" << i << R"(", "zh": "领取奖励)" << i << R"("})";
    out << "]";
}

void BM_LanguageRefresh(benchmark::State& state) {
    testing_support::TempDir dir("bench-language");
    WriteTable(dir.path());
    Master::SAssetsManager::ResetInstance();
    testing_support::TestAppOptions options;
    options.assetsDir = dir.path();
    testing_support::TestApp app(options);
    auto root = std::make_shared<ui::GRoot>();
    auto view = std::make_shared<ui::GComponent>();
    for (int i = 0; i < kFields; ++i) {
        auto field = std::make_shared<ui::GTextField>();
        field->SetText("Key" + std::to_string(i % kKeys));
        view->AddChild(field);
    }
    root->AddChild(view);
    Language::LanguageMgr::AddObserver(view.get(), false);

    bool chinese = false;
    for (auto _ : state) {
        chinese = !chinese;
        Language::LanguageMgr::SetCurLanguageKey(chinese ? "zh" : "en");
    }
    benchmark::DoNotOptimize(view->GetChildAt(0)->text());
    Master::SAssetsManager::ResetInstance();
}
BENCHMARK(BM_LanguageRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
