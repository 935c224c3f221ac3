#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "NetSysTest.h"
#include "presenter/assets/ZipArchive.h"

namespace {

using KXBASE::NetSys;
using net_test::NetSysTest;
using net_test::ReadFile;
using Kind = NetSys::BodyKind;

std::string TooLarge(std::size_t cap) { return "the body is larger than " + std::to_string(cap) + " bytes"; }

// Each kind of request keeps to its own cap: a body of exactly the cap arrives, one byte more fails,
// calling back once, with one error line.
TEST_F(NetSysTest, EachKindOfAnswerKeepsToItsCap) {
    using Done = std::function<void(bool failed)>;
    struct Case {
        const char* name;
        Kind kind;
        std::string body;
        std::function<void(NetSys&, const std::string&, Done)> request;
    };
    const Case cases[] = {
        {"text.txt", Kind::Text, "hello body",
         [](NetSys& n, const std::string& url, Done done) {
             n.Get(url, "tok", [done](bool failed, const std::string&) { done(failed); });
         }},
        {"bytes.bin", Kind::Text, std::string("\0\1\2", 3),
         [](NetSys& n, const std::string& url, Done done) {
             n.GetBytes(url, [done](bool failed, const NetSys::Error&, const auto&) { done(failed); });
         }},
        {"picture.png", Kind::Image, ReadFile(MERGEUP_SOURCE_DIR "/tests/ui/data/ui_sample.png"),
         [](NetSys& n, const std::string& url, Done done) {
             n.GetTexture(url, [done](bool failed, const NetSys::Error&, engine::ImagePtr) { done(failed); });
         }},
        {"sound.ogg", Kind::Clip, ReadFile(MERGEUP_SOURCE_DIR "/assets/Audio/Merge3.ogg"),
         [](NetSys& n, const std::string& url, Done done) {
             n.GetAudioClip(url, [done](bool failed, const NetSys::Error&, engine::AudioClipPtr) { done(failed); },
                            KXBASE::AudioType::OGGVORBIS);
         }},
        {"assets.bundle", Kind::Bundle, Master::ZipArchive::Write({{"a.json", "{\"x\":1}"}}),
         [](NetSys& n, const std::string& url, Done done) {
             n.GetAssetBundle(url, [done](bool failed, const NetSys::Error&, auto) { done(failed); });
         }},
    };
    for (const Case& c : cases) {
        const std::string url = server.Serve(c.name, c.body);
        for (std::size_t cap : {c.body.size(), c.body.size() - 1}) {
            SCOPED_TRACE(std::string(c.name) + ", cap " + std::to_string(cap));
            net->SetMaxBodyBytes(c.kind, cap);
            lines.clear();
            int calls = 0;
            bool failed = false;
            c.request(*net, url, [&](bool f) {
                ++calls;
                failed = f;
            });
            ASSERT_TRUE(Pump([&] { return calls > 0; }));
            App().Frames(3);
            EXPECT_EQ(calls, 1);
            const bool whole = cap == c.body.size();
            EXPECT_EQ(failed, !whole);
            EXPECT_EQ(Count("NetSys: " + url + ": " + TooLarge(cap)), whole ? 0 : 1);
        }
        net->SetMaxBodyBytes(c.kind, NetSys::DefaultMaxBodyBytes[static_cast<std::size_t>(c.kind)]);
    }
}

// An answer that never ends stops at its cap, long before the timeout, in memory or on disk.
TEST_F(NetSysTest, AnEndlessAnswerStopsAtItsCap) {
    constexpr std::size_t cap = 1 << 20;
    net->SetTimeoutSeconds(5);
    net->SetMaxBodyBytes(Kind::Text, cap);
    net->SetMaxBodyBytes(Kind::Image, cap);
    const std::string url = server.Url("/endless");
    std::optional<Text> text;
    NetSys::Error textureError;
    net->Get(url, "tok", [&](bool failed, const std::string& t) { text = Text{failed, t}; });
    net->GetTexture(url, [&](bool, const NetSys::Error& error, engine::ImagePtr) { textureError = error; });
    ASSERT_TRUE(Pump([&] { return text && textureError; }));
    EXPECT_TRUE(text->failed);
    EXPECT_EQ(text->text, TooLarge(cap));
    EXPECT_EQ(*textureError, TooLarge(cap));
    EXPECT_EQ(Count("NetSys: " + url + ": " + TooLarge(cap)), 2);
    EXPECT_EQ(App().app().web().running(), 0);
}

// The outcome line of a Get shows a short prefix of the body, and the token in no logged line,
// even when the answer or the URL carries it; the caller still gets the answer as it came.
TEST_F(NetSysTest, LoggedLinesAreShortAndNeverShowTheToken) {
    GetText(server.Serve("long.txt", std::string(1000, 'a')));
    EXPECT_EQ(Count("返回：" + std::string(200, 'a') + "… (800 more bytes)"), 1);

    auto echoed = GetText(server.Url("/whoami"), "s3cr3t");
    ASSERT_TRUE(echoed);
    EXPECT_EQ(echoed->text, "Bearer s3cr3t");
    EXPECT_EQ(Count("返回：Bearer ***"), 1);

    net->SetMaxBodyBytes(Kind::Text, 4);
    GetText(server.Url("/whoami?key=s3cr3t"), "s3cr3t");
    EXPECT_EQ(Count("NetSys: " + server.Url("/whoami?key=***") + ": " + TooLarge(4)), 1);
    for (const auto& line : lines) EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
}

// libcurl reads a timeout of 0 as none at all: a request that hangs would never call back.
TEST_F(NetSysTest, ATimeoutOfZeroOrLessIsTheDefault) {
    const std::pair<int, int> cases[] = {{0, 30}, {-1, 30}, {INT_MIN, 30}, {1, 1}, {120, 120}};
    for (const auto& [set, used] : cases) {
        net->SetTimeoutSeconds(set);
        EXPECT_EQ(net->TimeoutSeconds(), used) << set;
    }
    EXPECT_EQ(NetSys::DefaultTimeoutSeconds, 30);
}

// Headless, with no sound, a download is judged as the mixer would judge it: a texture that
// declares 60000 × 60000 pixels and text served as a WAV clip both fail, each with one error line.
TEST_F(NetSysTest, DownloadsTheRealBackendsWouldRefuseFailHeadlessToo) {
    const std::string png =
        server.Serve("huge.png", ReadFile(MERGEUP_SOURCE_DIR "/tests/engine/data/declares_60000x60000.png"));
    const std::string wav = server.Serve("notes.wav", "not a sound");
    NetSys::Error textureError, clipError;
    net->GetTexture(png, [&](bool failed, const NetSys::Error& error, engine::ImagePtr texture) {
        EXPECT_TRUE(failed && !texture);
        textureError = error;
    });
    net->GetAudioClip(wav, [&](bool failed, const NetSys::Error& error, engine::AudioClipPtr clip) {
        EXPECT_TRUE(failed && !clip);
        clipError = error;
    }, KXBASE::AudioType::WAV);
    ASSERT_TRUE(Pump([&] { return textureError && clipError; }));
    EXPECT_EQ(*textureError, "cannot decode a texture from " + png);
    EXPECT_EQ(*clipError, "cannot decode an audio clip from " + wav);
    const auto logged = [&](const std::string& part) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const auto& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_EQ(logged("huge.png: it declares 60000 × 60000 pixels"), 1);
    EXPECT_EQ(logged("notes.wav: not a WAV, Ogg or MP3 file"), 1);
}

}  // namespace
