/*
 * Pins the text form of an advert event: pairs leave in the order they were put, each as key,
 * comma, value and a closing hash. A table of small builders covers the value types, the fixed
 * slot keys and the inputs that add nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "sdk/bridge/AdEvent.h"

namespace {

using Quarn::AdEvent;

struct TextCase {
    const char* what;
    // Runs on a fresh event for each row, so a key put by one row cannot block the same key in the
    // next.
    std::function<void(AdEvent&)> build;
    std::string text;
};

TEST(AdEventText, PairsInInsertionOrderAsKeyCommaValueHash) {
    const TextCase cases[] = {
        {"empty", [](AdEvent&) {}, ""},
        {"two pairs", [](AdEvent& e) { e.Put("a", "1").Put("b", "2"); }, "a,1#b,2#"},
        {"order is not sorted", [](AdEvent& e) { e.Put("z", 1).Put("a", 2); }, "z,1#a,2#"},
        {"numbers and booleans",
         [](AdEvent& e) { e.Put("i", -3).Put("l", int64_t{9000000000}).Put("t", true).Put("f", false); },
         "i,-3#l,9000000000#t,True#f,False#"},
        {"slots", [](AdEvent& e) { e.Put12("x", 7); }, "ext_key1,x#ext_key2,7#"},
        {"empty key ignored", [](AdEvent& e) { e.Put("", "v").Put1(1); }, "ext_key1,1#"},
        {"map after a pair", [](AdEvent& e) { e.Put2(5).Put({{"m", "1"}, {"k", "2"}}); }, "ext_key2,5#m,1#k,2#"},
        {"empty map", [](AdEvent& e) { e.Put(Quarn::KeyValues{}); }, ""},
    };
    for (const TextCase& c : cases) {
        AdEvent event;
        c.build(event);
        EXPECT_EQ(event.ToString(), c.text) << c.what;
    }
}

TEST(AdEventText, AKeyIsPutOnlyOnce) {
    AdEvent event;
    event.Put1("first");
    // ExtKey1 is the key Put1 has just filled. The second put is dropped without an exception and
    // the first value stays.
    EXPECT_NO_THROW(event.Put(AdEvent::ExtKey1, "again"));
    EXPECT_EQ(event.ToString(), "ext_key1,first#");
}

}  // namespace
