// Outside JSON against the library's own parse, on a list of small objects (a long scenario or a
// record's history): ParseJson's checks should cost a constant factor, whatever the length.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Json.h"

namespace {

std::string ObjectList(int elements) {
    std::string text = "[";
    for (int i = 0; i < elements; ++i) text += (i ? "," : "") + std::string(R"({"column":)") + std::to_string(i % 5) + R"(,"next":8})";
    return text + "]";
}

void BM_ParseJson(benchmark::State& state) {
    const std::string text = ObjectList(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::ParseJson(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseJson)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_PlainParse(benchmark::State& state) {
    const std::string text = ObjectList(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PlainParse)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
