/*
 * Exercises an event hub that maps exact string names to lists of listeners and calls them in the
 * order they were added. The simpler tests cover order, duplicates, payloads and removal. The
 * later ones change the list from inside a listener, where the walk must survive growth, removal
 * of its own name and a nested trigger. Most tests append tags to a shared call log and compare
 * the whole sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/event_sys/EventConfig.h"
#include "frame/event_sys/EventSys.h"

namespace {

using KXBASE::EventConfig;
using KXBASE::EventSys;
using KXBASE::IData;

// Payloads travel as IData pointers, and the listener has to know the concrete type to cast back
// to.
struct Column : IData {
    explicit Column(int c) : column(c) {}
    int column;
};

struct EventSysTest : ::testing::Test {
    EventSys events;
    std::vector<std::string> calls;
    KXBASE::EventDelget Record(std::string tag) {
        // The tag is copied into the listener, but the log is reached through the fixture, so a
        // recorder must not outlive it.
        return [this, tag](IData*) { calls.push_back(tag); };
    }
};

TEST_F(EventSysTest, ListenersRunInOrderAndTwiceWhenAddedTwice) {
    auto a = Record("a");
    events.AddListionter(EventConfig::InputDownEvent, a);
    events.AddListionter(EventConfig::InputDownEvent, Record("b"));
    events.AddListionter(EventConfig::InputDownEvent, a);
    // An empty listener must be passed over without disturbing its neighbours or the order.
    events.AddListionter(EventConfig::InputDownEvent, nullptr);
    events.TriggerEvent(EventConfig::InputDownEvent);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(EventSysTest, PayloadReachesEveryListenerAndNamesMatchExactly) {
    std::vector<int> columns;
    events.AddListionter(EventConfig::InputUpEvent, [&](IData* data) {
        // The cast is unchecked and holds because this test sends only Column or null under this
        // name; -1 records the null.
        columns.push_back(data ? static_cast<Column*>(data)->column : -1);
    });
    Column three(3);
    events.TriggerEvent("InputUpEvent", &three);
    events.TriggerEvent("inputupevent", &three);
    events.TriggerEvent("InputUpEvent ", &three);
    events.TriggerEvent("InputUpEvent", nullptr);
    events.TriggerEvent("NobodyListens", &three);
    // Of the five triggers only the two with the exact name arrive. A change of case or a trailing
    // blank makes a different name.
    EXPECT_EQ(columns, (std::vector<int>{3, -1}));
}

TEST_F(EventSysTest, RemovingANameRemovesAllItsListeners) {
    events.AddListionter(EventConfig::FullPowerEvent, Record("a"));
    events.AddListionter(EventConfig::FullPowerEvent, Record("b"));
    events.AddListionter(EventConfig::InputUpEvent, Record("up"));
    events.RemoveListionter(EventConfig::FullPowerEvent);
    events.RemoveListionter("NeverAdded");
    events.TriggerEvent(EventConfig::FullPowerEvent);
    events.TriggerEvent(EventConfig::InputUpEvent);
    EXPECT_EQ(calls, std::vector<std::string>{"up"});
    events.AddListionter(EventConfig::FullPowerEvent, Record("again"));
    events.TriggerEvent(EventConfig::FullPowerEvent);
    EXPECT_EQ(calls, (std::vector<std::string>{"up", "again"}));
}

TEST_F(EventSysTest, AListenerAddedDuringTheWalkIsCalledInTheSameWalk) {
    // Enough additions to move the storage of a vector while the walk stands on it.
    int added = 0;
    events.AddListionter("E", [&](IData*) {
        calls.push_back("first");
        // All 64 are added while the first listener is still running, and the same walk must reach
        // them. A walk over a copy of the list would leave added at 0. The new listeners add
        // nothing themselves, so the walk ends.
        for (int i = 0; i < 64; ++i) events.AddListionter("E", [&](IData*) { ++added; });
    });
    events.TriggerEvent("E");
    EXPECT_EQ(added, 64);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST_F(EventSysTest, RemovingTheNameDuringItsWalkFinishesThatWalk) {
    events.AddListionter("E", [&](IData*) {
        calls.push_back("remover");
        // The running walk still has to reach "after", so the list must stay alive until the walk
        // ends. The second trigger then finds nothing.
        events.RemoveListionter("E");
    });
    events.AddListionter("E", Record("after"));
    events.TriggerEvent("E");
    events.TriggerEvent("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "after"}));
}

TEST_F(EventSysTest, ANestedTriggerOfTheSameNameRunsToItsEndFirst) {
    int depth = 0;
    events.AddListionter("E", [&](IData*) {
        calls.push_back("outer" + std::to_string(depth));
        // Only the first call nests, which stops endless recursion. The inner walk logs outer1,
        // second, late; the outer walk then resumes with second and also reaches late.
        if (depth++ == 0) {
            events.AddListionter("E", Record("late"));
            events.TriggerEvent("E");
        }
    });
    events.AddListionter("E", Record("second"));
    events.TriggerEvent("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer0", "outer1", "second", "late", "second", "late"}));
}

}  // namespace
