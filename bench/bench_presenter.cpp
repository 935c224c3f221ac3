// Writing one option record: JSON of the record, Base64 of it, into the preference store. The store
// writes at most one record per frame, so this is what a frame pays for a changed record.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "presenter/option/SDataManager.h"
#include "support/TestApp.h"

namespace {

struct LedgerData {
    static constexpr std::string_view QualifiedName = "Bench.LedgerData";
    int64_t gold = 0;
    int64_t cash = 0;
    std::vector<int64_t> history;
    std::vector<std::string> orders;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LedgerData, gold, cash, history, orders)

// About 2 KB of JSON: a hundred amounts and two dozen account lines.
LedgerData TwoKilobyteRecord() {
    LedgerData data{123456789, 987654321, {}, {}};
    for (int i = 0; i < 100; ++i) data.history.push_back(1000000000 + i * 7919);
    for (int i = 0; i < 24; ++i) data.orders.push_back("order-" + std::to_string(i) + " player@example.com 100.00");
    return data;
}

void BM_OptionSave(benchmark::State& state) {
    testing_support::TestApp app;
    auto& option = Master::SDataManager::GetOption<LedgerData>();
    option.data = TwoKilobyteRecord();
    for (auto _ : state) {
        option.data.gold += 1;
        option.SetDirty(true);
        option.SaveNow();
    }
    state.counters["json_bytes"] = static_cast<double>(option.ToJson().size());
}
BENCHMARK(BM_OptionSave);

}  // namespace
