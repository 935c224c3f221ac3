// Every paying flow, interrupted at every moment from the action to the settled screen, must leave
// the state before the action or the state after it: the same board, balances to the atom, orders,
// counts and flags; never paid twice, never charged without the order. Each state a kill can leave
// (every prefix of the batches the store committed) is also restarted, and the restart must come to
// the same two states. `make test` tries every third frame; MERGEUP_FLOW_SWEEP=full (`make
// test-flows`) every frame, =sample (`make test-asan`) every twentieth.
#include <cstdlib>
#include <iostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "flow_fixture.h"
#include "flows.h"

namespace flow_test {
namespace {

// Every frame, every third, or (a sanitised build, many times slower) every twentieth.
int SweepStep() {
    const std::string sweep = std::getenv("MERGEUP_FLOW_SWEEP") ? std::getenv("MERGEUP_FLOW_SWEEP") : "";
    return sweep == "full" ? 1 : sweep == "sample" ? 20 : 3;
}

// The state as the game shows it: either side of the action, or which side it is not.
std::string Side(const nlohmann::json& state, const Reference& reference) {
    if (state == reference.before) return "before";
    if (state == reference.after) return "after";
    return "neither";
}

std::string Difference(const nlohmann::json& state, const Reference& reference) {
    return "\n  against before: " + nlohmann::json::diff(reference.before, state).dump() +
           "\n  against after:  " + nlohmann::json::diff(reference.after, state).dump();
}

class Flows : public ::testing::TestWithParam<Flow> {
protected:
    testing_support::TempDir work{"flow"};
};

class Interruptions : public ::testing::TestWithParam<std::tuple<Flow, Interruption>> {
protected:
    testing_support::TempDir work{"flow"};
};

TEST_P(Flows, EveryPrefixOfItsCommitsRestartsBeforeOrAfter) {
    const Flow& flow = GetParam();
    const Reference reference = PlayThrough(flow, work.path());
    ASSERT_NE(reference.before, reference.after) << "the flow changed nothing: it tests nothing";
    const Rows start = flow.store();
    // A restart of either side is what a restart after an interruption must come to (a lost game,
    // say, restarts as a new one).
    Reference restarts = reference;
    restarts.before = Restarted(work.path(), Apply(start, reference.batches, reference.actionBatch));
    restarts.after = Restarted(work.path(), Apply(start, reference.batches, reference.batches.size()));
    for (std::size_t count = reference.actionBatch; count <= reference.batches.size(); ++count) {
        SCOPED_TRACE("after " + std::to_string(count) + " of " + std::to_string(reference.batches.size()) + " batches");
        const Rows stored = Apply(start, reference.batches, count);
        const nlohmann::json state = State(stored);
        EXPECT_NE(Side(state, reference), "neither") << Difference(state, reference);
        const nlohmann::json restarted = Restarted(work.path(), stored);
        EXPECT_NE(Side(restarted, restarts), "neither") << "restarted" << Difference(restarted, restarts);
    }
    std::cout << "| " << flow.name << " | batch prefixes | " << reference.batches.size() - reference.actionBatch + 1 << " | "
              << (HasFailure() ? "see above" : "0") << " |" << std::endl;
}

TEST_P(Interruptions, AtAnyFrameLeaveTheStateBeforeOrAfter) {
    const auto& [flow, how] = GetParam();
    const Reference reference = PlayThrough(flow, work.path());
    ASSERT_NE(reference.before, reference.after) << "the flow changed nothing: it tests nothing";
    int tried = 0, neither = 0;
    for (int frame = 0; frame < reference.frames; frame += SweepStep()) {
        const nlohmann::json state = State(Interrupted(flow, work.path(), how, frame));
        ++tried;
        if (Side(state, reference) != "neither") continue;
        ++neither;
        ADD_FAILURE() << Name(how) << " at frame " << frame << Difference(state, reference);
    }
    std::cout << "| " << flow.name << " | " << Name(how) << " | " << tried << " | " << neither << " |" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Paying, Flows, ::testing::ValuesIn(AllFlows()),
                         [](const ::testing::TestParamInfo<Flow>& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Paying, Interruptions,
                         ::testing::Combine(::testing::ValuesIn(AllFlows()),
                                            ::testing::Values(Interruption::Kill, Interruption::Quit, Interruption::Pause)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + "_" + Name(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace flow_test
