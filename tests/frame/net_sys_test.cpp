/*
 * Sends real HTTP requests through NetSys to a loopback server and checks both ends: what the
 * server received and what the callback was given. The callbacks run while the test draws frames,
 * so a typical test starts a request, pumps frames until a captured variable changes, then
 * compares. The server keeps just the last recorded request, so it has to be read before the next
 * one is sent. Log lines gathered by the fixture show what a request reveals about itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "NetSysTest.h"
#include "frame/sys_manager/ObjectBase.h"
#include "support/Ports.h"

namespace {

using KXBASE::NetSys;
using net_test::NetSysTest;

// Undoes percent-encoding so a form body can be compared as plain text. A plus sign is copied as
// it stands, not turned into a space.
std::string FormDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both hex digits must be there, so a cut-off "%4" at the end is copied literally. Digits
        // that are not hex make stoi throw, which fails the test.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // With "%22hi", "22" in base 16 is 34, the double quote; i goes from 0 to 2 here and
            // the loop's own step brings it to 3, the "h".
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

TEST_F(NetSysTest, GetSendsJsonHeadersAndTheTokenAndReturnsTheBody) {
    auto got = GetText(server.Url("/hello"), "s3cr3t-token");
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->failed);
    EXPECT_EQ(got->text, "hello body");
    EXPECT_EQ(server.Last().get_header_value("Authorization"), "Bearer s3cr3t-token");
    EXPECT_EQ(server.Last().get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(Count("返回：hello body"), 1);
}

// Each failure calls back once with the flag and an error text instead of the body.
TEST_F(NetSysTest, FailuresCallBackWithTheFlagAndAnErrorText) {
    // "/hang" holds its answer for up to 20 s and Pump gives up after 10, so the default timeout
    // of 30 s would end the wait before any callback.
    net->SetTimeoutSeconds(1);
    const std::string closed = "http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort()) + "/x";
    // Three ways to fail: an HTTP error status, a port nobody listens on, and an answer that
    // outlasts the timeout.
    for (const std::string& url : {server.Url("/missing"), closed, server.Url("/hang")}) {
        SCOPED_TRACE(url);
        int calls = 0;
        std::optional<Text> got;
        net->Get(url, "tok", [&](bool failed, const std::string& text) {
            ++calls;
            got = Text{failed, text};
        });
        ASSERT_TRUE(Pump([&] { return got.has_value(); }));
        EXPECT_TRUE(got->failed);
        EXPECT_FALSE(got->text.empty());
        // A second callback would come in a later frame, so a few more run before the calls are
        // counted.
        App().Frames(3);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(App().app().web().running(), 0);
}

TEST_F(NetSysTest, TheTokenNeverReachesTheLogAndTheOutcomeOnlyWhileLogging) {
    GetText(server.Url("/hello"), "s3cr3t-token");
    GetText(server.Url("/missing"), "s3cr3t-token");
    // The same address is fetched before and after this switch, so the single outcome line counted
    // below must come from the first fetch.
    Master::Util::SetIsLog(false);
    GetText(server.Url("/hello"), "s3cr3t-token");
    for (const auto& line : lines) EXPECT_EQ(line.find("s3cr3t-token"), std::string::npos) << line;
    EXPECT_EQ(Count("返回：hello body"), 1);
}

// The text is first quoted and escaped as JSON, then percent-encoded, so the quotes and the "&"
// inside it cannot break up the form.
TEST_F(NetSysTest, PostSendsTheTextAsAJsonLiteralInAForm) {
    std::optional<Text> got;
    net->Post(server.Url("/echo"), "say \"hi\" & 好", [&](bool failed, const std::string& text) { got = Text{failed, text}; });
    ASSERT_TRUE(Pump([&] { return got.has_value(); }));
    EXPECT_FALSE(got->failed);
    EXPECT_EQ(server.Last().get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(FormDecode(server.Last().body), "\"say \\\"hi\\\" & 好\"");

    // Emptied so that the next Pump waits for the second answer instead of returning at once on
    // the first.
    got.reset();
    net->Post(server.Url("/echo"), "bad \xff byte", [&](bool failed, const std::string& text) { got = Text{failed, text}; });
    ASSERT_TRUE(Pump([&] { return got.has_value(); }));
    // 0xFF can never occur in UTF-8; it arrives as the three bytes of U+FFFD, the replacement
    // character, and the rest of the text is kept.
    EXPECT_EQ(FormDecode(server.Last().body), "\"bad \xEF\xBF\xBD byte\"");
}

TEST_F(NetSysTest, UploadByPutSendsRawBytesWithAnEmptyContentType) {
    // Zero bytes at the start and in the middle show that the body is sent by its length and not
    // cut at a terminator.
    const std::vector<uint8_t> bytes{0, 1, 2, 255, 0, 'x'};
    std::optional<bool> failed;
    net->UploadByPut(server.Url("/upload"), bytes, [&](bool f) { failed = f; });
    ASSERT_TRUE(Pump([&] { return failed.has_value(); }));
    EXPECT_FALSE(*failed);
    const httplib::Request seen = server.Last();
    EXPECT_EQ(seen.method, "PUT");
    EXPECT_EQ(seen.body, std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(seen.get_header_value("Content-Type"), "");  // not the form type a body gets by default
}

TEST_F(NetSysTest, GetBytesReturnsTheBodyOrTheError) {
    std::optional<std::vector<uint8_t>> bytes;
    NetSys::Error error;
    bool called = false;
    net->GetBytes(server.Url("/hello"), [&](bool failed, const NetSys::Error& e, const auto& b) {
        called = true;
        EXPECT_FALSE(failed);
        error = e;
        bytes = b;
    });
    ASSERT_TRUE(Pump([&] { return called; }));
    EXPECT_FALSE(error);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "hello body");

    // Cleared for the second request, or Pump would return before its callback had run.
    called = false;
    net->GetBytes(server.Url("/missing"), [&](bool failed, const NetSys::Error& e, const auto& b) {
        called = true;
        EXPECT_TRUE(failed);
        EXPECT_TRUE(e);
        EXPECT_FALSE(b);
    });
    ASSERT_TRUE(Pump([&] { return called; }));
}

TEST_F(NetSysTest, DownloadsAreDecodedAndLeaveNoFileBehind) {
    engine::ImagePtr texture;
    engine::AudioClipPtr clip;
    bool textureDone = false, clipDone = false, garbageDone = false;
    net->GetTexture(server.Url("/png"), [&](bool failed, const NetSys::Error& error, engine::ImagePtr t) {
        textureDone = true;
        EXPECT_FALSE(failed);
        EXPECT_FALSE(error);
        texture = std::move(t);
    });
    net->GetAudioClip(server.Url("/sounds/Merge3.ogg"), [&](bool failed, const NetSys::Error&, engine::AudioClipPtr c) {
        clipDone = true;
        EXPECT_FALSE(failed);
        clip = std::move(c);
    }, KXBASE::AudioType::OGGVORBIS);
    net->GetTexture(server.Url("/garbage.png"), [&](bool failed, const NetSys::Error& error, engine::ImagePtr t) {
        garbageDone = true;
        EXPECT_TRUE(failed);
        EXPECT_TRUE(error);
        EXPECT_FALSE(t);
    });
    // Has no flag of its own: the pointer being set is what Pump waits for, so a bundle that fails
    // to arrive ends in the time limit.
    std::shared_ptr<Master::AssetBundle> bundle;
    net->GetAssetBundle(server.Url("/bundle"), [&](bool failed, const NetSys::Error&, auto b) {
        EXPECT_FALSE(failed);
        bundle = std::move(b);
    });
    ASSERT_TRUE(Pump([&] { return textureDone && clipDone && garbageDone && bundle; }));
    ASSERT_TRUE(bundle->LoadAsset("a.json"));
    EXPECT_EQ(bundle->LoadAsset("a.json")->bytes, "{\"x\":1}");
    ASSERT_TRUE(texture);
    const engine::ImagePtr reference = engine::LoadImage(MERGEUP_SOURCE_DIR "/tests/ui/data/ui_sample.png");
    EXPECT_EQ(texture->size().x, reference->size().x);
    EXPECT_EQ(texture->size().y, reference->size().y);
    ASSERT_TRUE(clip);
    // The clip takes its name from the last part of the URL, without the extension.
    EXPECT_EQ(clip->name(), "Merge3");
    // The texture still remembers the path it was decoded from, although the folder that held the
    // download is gone by now.
    EXPECT_FALSE(std::filesystem::exists(texture->path().parent_path()));
}

// A request whose routine is abandoned stops its transfer and never calls back.
TEST_F(NetSysTest, AnAbandonedRequestIsReleased) {
    bool called = false;
    net->Get(server.Url("/hang"), "tok", [&](bool, const std::string&) { called = true; });
    // The frames let the transfer start; the count of 1 proves there is something to abandon.
    App().Frames(2);
    ASSERT_EQ(App().app().web().running(), 1);
    // Requests run as coroutines on this shared object, so stopping them all drops the transfer at
    // once, with no further frame needed.
    KXBASE::SysManager::ObjectBase()->StopAllCoroutines();
    EXPECT_EQ(App().app().web().running(), 0);
    App().Frames(5);
    EXPECT_FALSE(called);
}

TEST_F(NetSysTest, GetTimeIsTheDeviceUtcTimeInWholeSeconds) {
    std::optional<int64_t> seconds;
    net->GetTime([&](bool failed, int64_t s) {
        EXPECT_FALSE(failed);
        seconds = s;
    });
    // No frames are pumped first: GetTime has to call back before it returns.
    ASSERT_TRUE(seconds);
    // Adding 500 before the division rounds to the nearest second: 1499 ms gives 1, 1500 ms gives
    // 2.
    EXPECT_EQ(*seconds, (App().app().WallMillis() + 500) / 1000);
}

}  // namespace
