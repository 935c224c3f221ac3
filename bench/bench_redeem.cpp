// Opening the redeem catalogue with 20 entries (60 cards over its three game tabs), its show
// animation stepped frame by frame to the end: what the tap on the redeem button costs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "presenter/runtime/SPlayer.h"
#include "redeem/RedeemDialog.h"
#include "redeem/RedeemPresenter.h"
#include "reward/ledger/RewardPresenter.h"
#include "sdk/ab/CoreDataPresenter.h"
#include "sdk/bridge/DefaultProxy.h"
#include "sdk/bridge/HostSettings.h"
#include "sdk/bridge/Mgr.h"
#include "support/TestApp.h"
#include "tween/Tween.h"
#include "ui/UI.h"

namespace {

constexpr int Entries = 20;

// The shipped configuration with a catalogue of `Entries` diamond and gold entries.
void ShipCatalogue(const std::filesystem::path& assets) {
    std::ifstream shipped(testing_support::SourceDir() / "assets/jsonmeta/game_core_config.json");
    // The default parse throws on a missing or malformed file, so the benchmark never goes on with
    // an empty configuration.
    nlohmann::json config = nlohmann::json::parse(shipped);
    nlohmann::json list = nlohmann::json::object();
    // Odd ids get outType 2 and even ids outType 1: id 1 has reward 10 and target 100, id 20 has
    // reward 200 and target 2000.
    for (int id = 1; id <= Entries; ++id)
        list[std::to_string(id)] = {{"id", id}, {"outType", id % 2 + 1}, {"rewardVal", 10 * id}, {"collectTarget", 100 * id}, {"index", id}};
    // Only the list is replaced; every other shipped setting stays as it was.
    config["redeems"]["redeemList"] = list;
    std::filesystem::create_directories(assets / "jsonmeta");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // app is built on this folder.
    std::ofstream(assets / "jsonmeta/game_core_config.json") << config.dump();
    std::filesystem::copy_file(testing_support::SourceDir() / "assets/jsonmeta/language_config.json",
                               assets / "jsonmeta/language_config.json");
}

// Advances the tweens alone, without stepping the app; 30 frames are half a second of animation.
void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) tween::Package::Update(1.f / 60, 1.f / 60);
}

void BM_RedeemCatalogueOpen(benchmark::State& state) {
    testing_support::TempDir assets("bench-redeem");
    ShipCatalogue(assets.path());
    testing_support::TestAppOptions options;
    options.assetsDir = assets.path();
    testing_support::TestApp app(options);
    ui::UIPackage::SetRoot(std::filesystem::path(MERGEUP_SOURCE_DIR) / "assets/fairygui");
    auto root = std::make_shared<ui::GRoot>();
    // All three classes are registered before CheckInit, and the presenter is fetched only after
    // it and the scene entry.
    Master::SPlayer::RegisterPresenterClass<Reward::RewardPresenter>();
    Master::SPlayer::RegisterPresenterClass<Redeem::RedeemPresenter>();
    Master::SPlayer::RegisterPresenterClass<Quarn::CoreDataPresenter>();
    // Without task entries every entry is listed.
    Quarn::HostSettings host;
    for (const char* name : Quarn::GameAbData::AbArray) host.abContent[name] = R"({"game_gold_switch":1})";
    Quarn::InstallHostSettings(std::move(host));
    Quarn::Mgr::Instance().Start(std::make_unique<Quarn::DefaultProxy>());
    Master::SPlayer::instance().CheckInit();
    Master::SPlayer::instance().OnEnterMainScene();
    Redeem::RedeemPresenter::Instance()->SetguideId(2006);
    std::size_t cards = 0;
    for (auto _ : state) {
        auto catalogue = Redeem::RedeemDialog::OpenDialog();
        StepFrames(30);
        cards = catalogue->items().size();
        // Closing stays outside the timing. Hide frames are stepped until the dialog is disposed,
        // so the next round does not open over one still closing.
        state.PauseTiming();
        catalogue->Close();
        while (!catalogue->isDisposed()) StepFrames(1);
        state.ResumeTiming();
    }
    state.counters["cards"] = static_cast<double>(cards);
    // Dialogs and host settings are reached through process-wide calls, so both are reset for the
    // benchmarks that run next in the same process.
    Master::SDialogManager::instance().Clear();
    Quarn::InstallHostSettings({});
}
BENCHMARK(BM_RedeemCatalogueOpen)->Unit(benchmark::kMillisecond);

}  // namespace
