// The preference store's Save(): the main thread's share, which must stay far below a frame, and
// the writer's commit behind it. Each round changes 10 keys of 2 KB.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Prefs.h"

namespace {
namespace fs = std::filesystem;

constexpr int kKeys = 10;

// A store in a folder of its own under the temporary folder, removed afterwards.
class TempStore {
public:
    explicit TempStore(const std::string& name)
        : folder_(fs::temp_directory_path() / ("mergeup-bench-" + name + "-" + std::to_string(getpid()))),
          prefs_(std::make_unique<engine::PlayerPrefs>(folder_ / "prefs.db")) {}
    ~TempStore() {
        prefs_.reset();
        fs::remove_all(folder_);
    }
    engine::PlayerPrefs& prefs() { return *prefs_; }

private:
    fs::path folder_;
    std::unique_ptr<engine::PlayerPrefs> prefs_;
};

void ChangeKeys(engine::PlayerPrefs& prefs, int round) {
    const std::string value(2048, static_cast<char>('a' + round % 26));
    for (int key = 0; key < kKeys; ++key) prefs.SetString("key" + std::to_string(key), value);
}

// Only Save() itself is timed; each commit is awaited so the writer never falls behind.
void BM_PrefsSaveMainThread(benchmark::State& state) {
    TempStore store("save");
    int round = 0;
    for (auto _ : state) {
        ChangeKeys(store.prefs(), ++round);
        const auto start = std::chrono::steady_clock::now();
        store.prefs().Save();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        store.prefs().WaitForCommit();
    }
}
// A fixed count: timing only Save() would otherwise run the untimed commits for minutes.
BENCHMARK(BM_PrefsSaveMainThread)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);

// The whole round as the writer sees it: changes, hand-over and the synced commit.
void BM_PrefsCommit(benchmark::State& state) {
    TempStore store("commit");
    int round = 0;
    for (auto _ : state) {
        ChangeKeys(store.prefs(), ++round);
        store.prefs().Save();
        store.prefs().WaitForCommit();
    }
}
BENCHMARK(BM_PrefsCommit)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
