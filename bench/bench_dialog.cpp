// Opening a dialog of 30 children over its modal layer and closing it again, the show and hide
// animations stepped frame by frame to their end: what a player's tap on a reward costs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "presenter/dialog/SDialogX.h"
#include "support/TestApp.h"
#include "tween/Tween.h"
#include "ui/UI.h"

namespace {

class CrowdedDialog : public Master::SDialogX<CrowdedDialog> {
public:
    CrowdedDialog() { SetContentWith("DialogTest", "CrowdedDialog", FixMode::Center); }
    void OnInit() override {}
    void OnEnter() override {}
    void OnExit() override {}
    void InitTouchListener() override {}
};

void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) tween::Package::Update(1.f / 60, 1.f / 60);
}

void BM_DialogOpenClose(benchmark::State& state) {
    testing_support::TestApp app;
    ui::UIPackage::SetRoot(std::filesystem::path(MERGEUP_SOURCE_DIR) / "tests/presenter/data");
    auto root = std::make_shared<ui::GRoot>();
    int frames = 0;
    for (auto _ : state) {
        auto dialog = CrowdedDialog::OpenDialog();
        StepFrames(25);
        dialog->Close();
        int hide = 0;
        while (!dialog->isDisposed() || root->numChildren() > 0) {
            StepFrames(1);
            ++hide;
        }
        frames = 25 + hide;
    }
    state.counters["children"] = 30;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_DialogOpenClose)->Unit(benchmark::kMicrosecond);

}  // namespace
