/*
 * Checks how SdkTrack events are built, turned into text and sent to the host. Values go in
 * through numbered slots or named Put calls, ToString writes each pair as "key,value#", and Commit
 * hands source, name and that text to the host. The TrackText tests need no host, while
 * TrackCommit reads the calls a fake host recorded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "SdkTest.h"
#include "engine/Log.h"
#include "sdk/track/SdkTrack.h"

namespace {

using Quarn::SdkTrack;
using Quarn::Track;

// Building through a function keeps each event's construction inside the loop, next to the check
// that names the case.
struct TextCase {
    const char* what;
    std::function<Track()> build;
    std::string text;
};

TEST(TrackText, SlotsPairsAndMissingValues) {
    // Holds no value, so passing it stands for an argument that is absent.
    const std::optional<std::string> missing;
    // A slot keeps its number when an earlier one is missing: a missing first and 3 second give
    // "eb_key2,3#", not "eb_key1,3#". Taking a key out also frees it, so a later Put of the same
    // key is accepted.
    const TextCase cases[] = {
        {"no values", [] { return SdkTrack::Track512("s_load"); }, ""},
        {"one int", [] { return SdkTrack::Track512("c_index", 2); }, "eb_key1,2#"},
        {"int and int", [] { return SdkTrack::Track512("c_emission", 10, 1); }, "eb_key1,10#eb_key2,1#"},
        {"missing first, int second", [&] { return SdkTrack::Track512("x", missing, 3); }, "eb_key2,3#"},
        {"text and missing", [&] { return SdkTrack::Track512("x", std::string("a"), missing); }, "eb_key1,a#"},
        {"64-bit value", [] { return SdkTrack::Track512("get_coin", int64_t{12345678901}); }, "eb_key1,12345678901#"},
        {"extra pairs after the slots",
         [] { return SdkTrack::Track512("r", 1, 2, {{"game", "7"}, {"amount", "0.5"}}); },
         "eb_key1,1#eb_key2,2#game,7#amount,0.5#"},
        {"a missing value takes the key out",
         [&] { return Track(512, "x").Put("a", "1").Put("b", "2").Put("a", missing); }, "b,2#"},
        {"a null text too", [] { return Track(512, "x").Put("a", "1").Put("a", static_cast<const char*>(nullptr)); }, ""},
        {"put again after taking out", [&] { return Track(512, "x").Put("a", "1").Put("a", missing).Put("a", "3"); },
         "a,3#"},
        {"booleans", [] { return Track(512, "x").Put("on", true).Put("off", false); }, "on,True#off,False#"},
        {"empty key", [] { return Track(512, "x").Put("", "v"); }, ""},
    };
    for (const TextCase& c : cases) EXPECT_EQ(c.build().ToString(), c.text) << c.what;
}

// A key put twice is the caller's mistake: one error line, and the event goes out with the first
// value instead of ending the game.
TEST(TrackText, SourcesAndTwicePutKey) {
    EXPECT_EQ(SdkTrack::Track512("a").src(), 512);
    EXPECT_EQ(SdkTrack::Track513("a").src(), 513);
    std::vector<std::string> errors;
    // The sink collects error lines only, so messages of other levels cannot upset the comparison
    // below.
    engine::log::SetSink([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
    Track track(512, "x");
    // Fills eb_key1, which makes the Put on the next line a second value for the same key.
    track.Put1(1);
    EXPECT_NO_THROW(track.Put(Track::EbKey1, 2));
    track.Put2(3);
    // The sink refers to the local errors list, so it is removed before that list goes out of
    // scope.
    engine::log::SetSink({});
    EXPECT_EQ(track.ToString(), "eb_key1,1#eb_key2,3#");
    EXPECT_EQ(errors, std::vector<std::string>{"SdkMgr:statistics key put twice: eb_key1, kept the first value"});
}

// An empty subclass, which gives these tests their own suite name on top of the shared SDK
// fixture.
class TrackCommit : public sdk_test::SdkTest {};

TEST_F(TrackCommit, SendsSourceNameAndPairsToTheHost) {
    sdk_test::FakeHost& host = StartOnFakeHost();
    SdkTrack::Track512Commit("game_start", 3);
    SdkTrack::Track512("create_cube", int64_t{64}, 1).Put("extra", "y").Commit();
    SdkTrack::Track513Commit("rule_s");
    // Takes the last three calls because starting the host may record others first.
    const std::vector<std::string> sent(host.calls.end() - 3, host.calls.end());
    // An event without values still ends with the colon before its empty pair text.
    EXPECT_EQ(sent, (std::vector<std::string>{"Track:512:game_start:eb_key1,3#",
                                              "Track:512:create_cube:eb_key1,64#eb_key2,1#extra,y#",
                                              "Track:513:rule_s:"}));
}

}  // namespace
