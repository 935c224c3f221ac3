/*
 * Times the tween package with 1000 endless float tweens alive: one benchmark steps them all, the
 * other kills by target. The tweens hold references into a local vector, which is sized up front
 * and never resized. Each benchmark therefore kills them all before its vector goes away.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "tween/Tween.h"

namespace {

// One package step of 1000 running float tweens.
void BM_Tweens1000(benchmark::State& state) {
    tween::Package::SetCapacity(1000, 50);
    std::vector<float> values(1000);
    for (float& v : values) {
        tween::To([&v] { return v; }, [&v](float x) { v = x; }, 100, 1)->SetLoops(-1, tween::LoopType::Yoyo);
    }
    for (auto _ : state) {
        tween::Package::Update(1.f / 60, 1.f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    tween::Package::KillAll();
    tween::Package::Update(0, 0);
}
BENCHMARK(BM_Tweens1000)->Unit(benchmark::kMicrosecond);

// What the UI pays when an object leaves the stage among 1000 running tweens.
void BM_KillByTarget1000(benchmark::State& state) {
    tween::Package::SetCapacity(1000, 50);
    std::vector<float> values(1000);
    for (float& v : values) {
        tween::To([&v] { return v; }, [&v](float x) { v = x; }, 100, 1)->SetLoops(-1).SetTarget(&v);
    }
    // No tween has this address as its target, so nothing is removed and each round faces the same
    // 1000 tweens.
    int missing = 0;
    for (auto _ : state) benchmark::DoNotOptimize(tween::Package::Kill(&missing));
    tween::Package::KillAll();
    tween::Package::Update(0, 0);
}
BENCHMARK(BM_KillByTarget1000)->Unit(benchmark::kMicrosecond);

}  // namespace
