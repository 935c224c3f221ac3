#include <benchmark/benchmark.h>

#include "engine/App.h"
#include "support/TestApp.h"

namespace {

struct Idle : engine::Behaviour {
    int frames = 0;
    void Update() override { ++frames; }
};

// One headless frame of a scene with 100 behaviours: the frame's fixed cost.
void BM_FrameIdle(benchmark::State& state) {
    testing_support::TestApp t;
    for (int i = 0; i < 100; ++i) t.app().scenes().CreateGameObject("idle").AddComponent<Idle>();
    t.Frames(1);
    for (auto _ : state) t.app().Step();
}
BENCHMARK(BM_FrameIdle);

}  // namespace
