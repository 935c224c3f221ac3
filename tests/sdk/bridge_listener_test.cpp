/*
 * Checks who hears A/B news, network time and advert events, and in which order. Listeners are
 * kept under an owner's address, so the tests add functions for two owners, post an event and
 * compare the order in which they were heard. The fake host's call log shows how often the host
 * itself was asked to register. Events posted straight to the manager are heard within the call,
 * while the host's network time answer waits for a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SdkTest.h"

namespace {

using Quarn::AdType;
using Quarn::Mgr;

class BridgeListeners : public sdk_test::SdkTest {
protected:
    // Compares whole entries, so the text must include the interface name where the host is passed
    // a callback.
    long Count(const std::string& call) const { return std::count(host->calls.begin(), host->calls.end(), call); }

    sdk_test::FakeHost* host = &StartOnFakeHost();
    std::vector<std::string> heard;
    // Only the addresses matter. The two are separate objects and so count as different owners
    // despite their equal values.
    const int ownerA = 0, ownerB = 0;
};

TEST_F(BridgeListeners, AnOwnerIsListedOnceAndTheHostRegisteredOncePerName) {
    Mgr& mgr = Mgr::Instance();
    mgr.AddAbListener("eid", &ownerA, [&](bool cache) { heard.push_back(cache ? "A cache" : "A"); });
    // A repeated add for the same owner and name is ignored and does not replace the first
    // function, so "A again" is not heard.
    mgr.AddAbListener("eid", &ownerA, [&](bool) { heard.push_back("A again"); });
    mgr.AddAbListener("eid", &ownerB, [&](bool) { heard.push_back("B"); });
    mgr.AddAbListener("rate", &ownerA, [&](bool) { heard.push_back("rate"); });
    EXPECT_EQ(Count("AddAbListener:eid:host.IAbCallback"), 1);
    EXPECT_EQ(Count("AddAbListener:rate:host.IAbCallback"), 1);

    mgr.PostAbListener("eid", true);
    EXPECT_EQ(heard, (std::vector<std::string>{"A cache", "B"}));

    // Removing keeps the host registration; the owner hears nothing more.
    heard.clear();
    mgr.RemoveAbListener("eid", &ownerA);
    mgr.PostAbListener("eid", false);
    // Posting a name nobody listens to does nothing and is no error.
    mgr.PostAbListener("unknown", false);
    EXPECT_EQ(heard, (std::vector<std::string>{"B"}));
    EXPECT_EQ(Count("RemoveAbListener:eid"), 0);

    heard.clear();
    mgr.PostAllAbListener(false);
    // Owner A has left "eid" but is still listed under "rate": removal affects one name only.
    EXPECT_EQ(heard, (std::vector<std::string>{"B", "rate"}));
}

TEST_F(BridgeListeners, NetworkTimeListenersWaitOnlyWhileTimeIsUnknown) {
    Mgr& mgr = Mgr::Instance();
    host->flags["InitNtpTime"] = true;
    // With the time already known the function runs inside the call and is not kept, so the same
    // owner can be added again below.
    mgr.AddNtpListener(&ownerA, [&] { heard.push_back("at once"); });
    EXPECT_EQ(heard, (std::vector<std::string>{"at once"}));
    EXPECT_EQ(Count("AddNtpListener:host.INtpCallback"), 0);

    host->flags["InitNtpTime"] = false;
    heard.clear();
    mgr.AddNtpListener(&ownerA, [&] { heard.push_back("A"); });
    mgr.AddNtpListener(&ownerA, [&] { heard.push_back("A again"); });
    mgr.AddNtpListener(&ownerB, [&] { heard.push_back("B"); });
    EXPECT_TRUE(heard.empty());
    // Three adds lead to one registration with the host. The manager passes the single answer on
    // to its own list.
    ASSERT_EQ(host->ntpCallbacks.size(), 1u);

    // The host's answer comes on its own thread and is heard at the next frame.
    host->ntpCallbacks[0]->OnNtpGet();
    EXPECT_TRUE(heard.empty());
    app.Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "B"}));

    heard.clear();
    mgr.RemoveNtpListener(&ownerA);
    host->ntpCallbacks[0]->OnNtpGet();
    app.Frames(1);
    // An answer does not use a listener up: B hears the second one too, while A has been removed.
    EXPECT_EQ(heard, (std::vector<std::string>{"B"}));
}

TEST_F(BridgeListeners, AnAdvertListenerMayRemoveItselfWhileHearing) {
    Mgr& mgr = Mgr::Instance();
    mgr.AddAdListener(3, &ownerA, [&](AdType type) {
        heard.push_back("A" + std::to_string(static_cast<int>(type)));
        // Changes the list while it is being gone through. B must still be heard in the same
        // round, so the close gives "A2" and "B2"; the reward then gives "B1" alone, and position
        // 4 has no listeners.
        mgr.RemoveAdListener(3, &ownerA);
    });
    mgr.AddAdListener(3, &ownerB, [&](AdType type) { heard.push_back("B" + std::to_string(static_cast<int>(type))); });
    EXPECT_EQ(Count("AddAdListener:3:host.IAdCallback"), 1);
    mgr.PostAdListener(3, AdType::AdClose);
    mgr.PostAdListener(3, AdType::AdReward);
    mgr.PostAdListener(4, AdType::AdReward);
    EXPECT_EQ(heard, (std::vector<std::string>{"A2", "B2", "B1"}));
}

}  // namespace
