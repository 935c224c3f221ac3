#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "frame/event_sys/EventSys.h"
#include "presenter/runtime/SEventDispatch.h"
#include "presenter/runtime/STimer.h"

namespace {

enum class EventType { OnCountChange, OnNewDay };

// One presenter event emitted to 100 listeners of 100 owners.
void BM_EmitEvent(benchmark::State& state) {
    Master::SEventDispatch<EventType> listener;
    std::vector<int> owners(100);
    long calls = 0;
    for (int& owner : owners) listener.Add(&owner, EventType::OnCountChange, [&calls] { ++calls; });
    for (auto _ : state) listener.EmitEvent(EventType::OnCountChange);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_EmitEvent)->Unit(benchmark::kMicrosecond);

// One event of the board's bus triggered to 100 listeners.
void BM_TriggerEvent(benchmark::State& state) {
    KXBASE::EventSys events;
    long calls = 0;
    for (int i = 0; i < 100; ++i) events.AddListionter("InputDownEvent", [&calls](KXBASE::IData*) { ++calls; });
    for (auto _ : state) events.TriggerEvent("InputDownEvent");
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_TriggerEvent)->Unit(benchmark::kMicrosecond);

// One frame step of 200 timers, half of them named, due every 1 to 10 frames.
void BM_TimerStep(benchmark::State& state) {
    Master::STimer timers;
    long calls = 0;
    for (int i = 0; i < 200; ++i)
        timers.SetTimer(static_cast<float>(1 + i % 10) / 60.f, [&calls] { ++calls; },
                        i % 2 ? "timer" + std::to_string(i) : std::string());
    for (auto _ : state) timers.Update(1.f / 60);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_TimerStep)->Unit(benchmark::kMicrosecond);

}  // namespace
