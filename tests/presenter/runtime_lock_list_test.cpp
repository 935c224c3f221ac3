/*
 * Checks an event dispatcher that keeps callbacks by event and by owner and calls them in
 * registration order. Most of the tests change the registrations from inside a callback: additions
 * and removals are then held back until the outermost emit ends. Say makes callbacks that write
 * their names into `heard`, and Emit returns what one emit called.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "presenter/runtime/SEventDispatch.h"

namespace {

// Far lies well beyond the events that get callbacks here, for emitting an event that has no list.
enum class Event { A = 0, B = 1, Far = 40 };

class Dispatch : public ::testing::Test {
protected:
    // A callback that writes its name when called.
    Master::SEventDispatch<Event>::Action Say(std::string name) {
        return [this, name] { heard.push_back(name); };
    }
    std::vector<std::string> Emit(Event event) {
        // Callbacks that emit again must use dispatch.EmitEvent, because going through here would
        // wipe the names already heard in the outer emit.
        heard.clear();
        dispatch.EmitEvent(event);
        return heard;
    }

    Master::SEventDispatch<Event> dispatch;
    std::vector<std::string> heard;
    // Owners are told apart by address, so three separate members serve although their values are
    // equal.
    const int x = 0, y = 0, z = 0;  // owners
};

using Names = std::vector<std::string>;

TEST_F(Dispatch, CallsInRegistrationOrderAndRemovesOnlyTheOwnersCallbacks) {
    dispatch.Add(&x, Event::A, Say("x1"));
    dispatch.Add(&y, Event::A, Say("y1"));
    dispatch.Add(&x, Event::B, Say("xb"));
    dispatch.Add(&x, Event::A, Say("x2"));
    auto twice = Say("twice");
    dispatch.Add(&z, Event::A, twice);
    // The same callback added twice by one owner is kept, and called, twice.
    dispatch.Add(&z, Event::A, twice);
    EXPECT_EQ(Emit(Event::A), (Names{"x1", "y1", "x2", "twice", "twice"}));

    // Removal goes by owner across events, so "xb" on event B disappears too.
    dispatch.Remove(&x);
    dispatch.Remove(&x);  // nothing left of x: ignored
    EXPECT_EQ(Emit(Event::A), (Names{"y1", "twice", "twice"}));
    EXPECT_EQ(Emit(Event::B), Names{});
}

TEST_F(Dispatch, ChangesDuringAnEmitWaitForItsEnd) {
    dispatch.Add(&x, Event::A, [this] {
        heard.push_back("x1");
        dispatch.Remove(&x);                     // x2 below still runs in this emit
        dispatch.Add(&y, Event::A, Say("late"));  // not called by this emit
    });
    dispatch.Add(&x, Event::A, Say("x2"));
    EXPECT_EQ(Emit(Event::A), (Names{"x1", "x2"}));
    EXPECT_EQ(Emit(Event::A), Names{"late"});
}

TEST_F(Dispatch, OwnerRemovedAndRegisteredAgainInOneEmitEndsWithNothing) {
    dispatch.Add(&x, Event::A, [this] {
        dispatch.Remove(&y);
        dispatch.Add(&y, Event::A, Say("y-again"));
    });
    dispatch.Add(&y, Event::A, Say("y"));
    // Both changes wait for the end of the emit, where the removal of y also takes the callback
    // added after it. The old "y" still runs this once.
    EXPECT_EQ(Emit(Event::A), Names{"y"});
    EXPECT_EQ(Emit(Event::A), Names{});
}

// The inner emit ends while the outer one is still walking: removals must wait for the outer end,
// or the outer walk would step onto a freed node.
TEST_F(Dispatch, NestedEmitOnTheSameListKeepsTheOuterWalkValid) {
    dispatch.Add(&x, Event::A, [this] {
        heard.push_back("x");
        dispatch.Remove(&y);
        dispatch.Add(&z, Event::A, Say("added"));
        dispatch.EmitEvent(Event::B);
        dispatch.EmitEvent(Event::Far);
    });
    dispatch.Add(&y, Event::A, Say("y"));
    dispatch.Add(&x, Event::B, Say("inner"));
    dispatch.Add(&x, Event::A, Say("last"));
    // The emit of B runs inside x's callback, so "inner" comes before "y", which is still called
    // despite its removal. By the second emit "y" is gone and "added" stands at the end.
    EXPECT_EQ(Emit(Event::A), (Names{"x", "inner", "y", "last"}));
    EXPECT_EQ(Emit(Event::A), (Names{"x", "inner", "last", "added"}));
}

TEST_F(Dispatch, EventBeyondTheListsCallsNothingAndStillAppliesChanges) {
    dispatch.Add(&x, Event::A, [this] {
        dispatch.Add(&y, Event::B, Say("b"));
        dispatch.EmitEvent(Event::Far);
    });
    EXPECT_EQ(Emit(Event::Far), Names{});
    // The emit of Far inside the callback finds no list, yet the pending addition to B still takes
    // effect once the emit of A ends.
    Emit(Event::A);
    EXPECT_EQ(Emit(Event::B), Names{"b"});
}

TEST_F(Dispatch, ThrowingCallbackReachesTheEmitterAndLeavesTheListUsable) {
    dispatch.Add(&x, Event::A, [this] {
        dispatch.Remove(&y);
        throw std::runtime_error("boom");
    });
    dispatch.Add(&y, Event::A, Say("y"));
    EXPECT_THROW(dispatch.EmitEvent(Event::A), std::runtime_error);
    // The exception stops the walk before it reaches y, and the lock is released on the way out.
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(dispatch.items.isLock());

    dispatch.Remove(&x);
    dispatch.Add(&z, Event::A, Say("z"));
    // Just "z" is heard: the removal of y requested before the throw was carried out as well.
    EXPECT_EQ(Emit(Event::A), Names{"z"});
}

}  // namespace
