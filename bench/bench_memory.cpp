// Memory of a long headless session: 1000 shots by touch on the board screen, each followed by a
// frame drawn in software at the window's size, a new game after every game over. Reports the
// resident size at shot 100 and shot 1000 and the process's peak.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "app/BoardScenario.h"
#include "engine/Renderer.h"
#include "game/board/BoardMgr.h"
#include "presenter/dialog/SDialogManager.h"

namespace {

// A line of /proc/self/status, in megabytes.
double StatusMb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024;
    return 0;
}

void BM_ThousandShotSession(benchmark::State& state) {
    double at100 = 0, at1000 = 0;
    for (auto _ : state) {
        app::BoardSessionOptions options;
        options.seed = 7;
        app::BoardSession session(options);
        auto renderer = engine::MakeSoftwareRenderer({1080, 1920}, {540, 960});
        for (int shot = 1; shot <= 1000; ++shot) {
            if (session.board().GetIsGameOver()) {
                Master::SDialogManager::instance().CloseAllDialog();
                session.board().ResetGame();
                session.board().CreatBlock();
            }
            session.Shoot(shot * 7 % 5);
            session.app().Draw(*renderer);
            if (shot == 100) at100 = StatusMb("VmRSS");
        }
        at1000 = StatusMb("VmRSS");
    }
    state.counters["rss_at_100_MB"] = at100;
    state.counters["rss_at_1000_MB"] = at1000;
    state.counters["peak_MB"] = StatusMb("VmHWM");
}
BENCHMARK(BM_ThousandShotSession)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
