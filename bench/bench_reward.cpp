// One diamond booking into the ledger with three counters listening: the callbacks, the dirty mark
// and the "get_diamond" event on the desktop host. Goal: at most 2 µs.
#include <benchmark/benchmark.h>

#include <memory>

#include "presenter/runtime/SPlayer.h"
#include "reward/ledger/RewardPresenter.h"
#include "sdk/bridge/DefaultProxy.h"
#include "sdk/bridge/Mgr.h"
#include "support/TestApp.h"

namespace {

using Reward::RewardItemType;
using Reward::RewardPresenter;

void BM_LedgerAdd(benchmark::State& state) {
    testing_support::TestApp app;
    Quarn::Mgr::Instance().Start(std::make_unique<Quarn::DefaultProxy>());
    Master::SPlayer::RegisterPresenterClass<RewardPresenter>();
    Master::SPlayer::instance().CheckInit();
    RewardPresenter& ledger = *RewardPresenter::Instance();
    int owners[3] = {};
    int64_t seen = 0;
    for (int& owner : owners)
        ledger.listener().OnCountChange(&owner, RewardItemType::Cash, [&] { seen += ledger.cashAtom(); });
    for (auto _ : state) {
        ledger.Add(RewardItemType::Cash, 0.01, RewardPresenter::EffectFly);
        benchmark::DoNotOptimize(seen);
    }
}
BENCHMARK(BM_LedgerAdd);

}  // namespace
