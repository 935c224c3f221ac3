// One frame of the lucky spin while the wheel turns: the frame's update (the disc's and pointer's
// tweens, the board screen behind) and the whole screen drawn by the software renderer.
#include <benchmark/benchmark.h>

#include "app/BoardScenario.h"
#include "engine/Renderer.h"
#include "game/board/DataMgr.h"
#include "game/board/GameMgr.h"
#include "game/views/LuckySpinView.h"
#include "presenter/dialog/SDialogManager.h"
#include "facade/QuarnSDK.h"

namespace {

using RUVU::LuckySpinView;

// Opens a wheel through the facade and steps to the start of its spin.
void StartWheel(app::BoardSession& session) {
    Master::SDialogManager::instance().CloseAllDialog();
    auto& data = session.game().DataMgr->LuckySpinData;
    data.awardType = RUVU::LucyAwardType::Gold;
    data.spinItemDatas.clear();
    for (int i = 0; i < 8; ++i) {
        RUVU::SpinItemData item;
        item.lucyAwardType = i % 2 ? RUVU::LucyAwardType::Diomond : RUVU::LucyAwardType::Gold;
        item.amount = 100.0 * (i + 1);
        item.ID = i;
        data.spinItemDatas.push_back(item);
    }
    Quarn::QuarnSDK::OpenLuckySpin(data);
    for (int i = 0; i < 60 * 3; ++i) session.app().Step();
}

bool Spinning() {
    auto view = Master::SDialogManager::instance().GetDialog<LuckySpinView>();
    return view && view->isOpen() && view->SpinTools() && view->SpinTools()->IsOpen();
}

void BM_SpinFrame(benchmark::State& state) {
    app::BoardSessionOptions options;
    options.seed = 1;
    options.money = true;
    app::BoardSession session(options);
    const engine::Vector2 pixels{static_cast<float>(state.range(0)), static_cast<float>(state.range(1))};
    auto renderer = engine::MakeSoftwareRenderer({1080, 1920}, pixels);
    StartWheel(session);
    session.app().Draw(*renderer);  // images rasterised once
    for (auto _ : state) {
        if (!Spinning()) {
            state.PauseTiming();
            StartWheel(session);
            state.ResumeTiming();
        }
        session.app().Step();
        session.app().Draw(*renderer);
    }
}
BENCHMARK(BM_SpinFrame)->Args({540, 960})->Unit(benchmark::kMillisecond);

}  // namespace
