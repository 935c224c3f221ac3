/*
 * Runs the network system against a real HTTP server on the loopback interface. The server answers
 * on its own threads and keeps a copy of the last recorded request, while the test thread drives
 * the app frame by frame until a callback has set a local variable. The tests compare what the
 * server saw with what was sent, and what the callback got with what was served. Failure, logging,
 * decoding and abandoned requests are covered too.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "FrameTest.h"
#include "engine/App.h"
#include "frame/net_sys/NetSys.h"
#include "frame/sys_manager/ObjectBase.h"
#include "frame/sys_manager/SysManager.h"
#include "presenter/assets/ZipArchive.h"
#include "support/Ports.h"

namespace {

using KXBASE::NetSys;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string FormDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a '%' with two more characters behind it is decoded; a cut-off one is copied as it
        // is. '+' is not turned into a blank.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// An HTTP server on 127.0.0.1 for the length of a test; "/hang" answers only when the server stops.
class LoopbackServer {
public:
    // All routes are set before the listening thread starts. Handlers run on the server's threads,
    // so what they share with the test goes through mutex_.
    LoopbackServer() {
        server_.Get("/hello", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content("hello body", "text/plain");
        });
        server_.Get("/png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(ReadFile(MERGEUP_SOURCE_DIR "/tests/ui/data/ui_sample.png"), "image/png");
        });
        server_.Get("/sounds/Merge3.wav", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(ReadFile(MERGEUP_SOURCE_DIR "/assets/Audio/Merge3.wav"), "audio/wav");
        });
        server_.Get("/bundle", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Master::ZipArchive::Write({{"a.json", "{\"x\":1}"}}), "application/octet-stream");
        });
        server_.Get("/garbage.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("not an image", "image/png");
        });
        server_.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Waiting releases the lock, so other handlers can still record. The 20 s limit ends
            // the wait even if nobody wakes it.
            wake_.wait_for(lock, std::chrono::seconds(20), [this] { return stopping_; });
            res.set_content("late", "text/plain");
        });
        server_.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content(req.body, "text/plain");
        });
        server_.Put("/upload", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.status = 201;
        });
        // The system picks a free port, so parallel runs do not collide. Binding here, before the
        // thread starts, means Url() has the port as soon as the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the listening loop runs would be lost and the join would wait for ever.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex_);
            // The flag is set under the lock and announced before the stop. A handler still
            // waiting in "/hang" would otherwise hold up the join until its 20 s ran out.
            stopping_ = true;
        }
        wake_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Returns a copy made under the lock, because a server thread may replace the request at any
    // time.
    httplib::Request Last() {
        std::lock_guard lock(mutex_);
        return last_;
    }

private:
    // Only "/hello", "/echo" and "/upload" record, so Last() is unaffected by the other routes.
    void Record(const httplib::Request& req) {
        std::lock_guard lock(mutex_);
        last_ = req;
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    httplib::Request last_;
};

class NetSysTest : public frame_test::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The order is fixed: the app comes up first, then the system manager, and NetSys must be
        // loaded before it can be fetched by its key.
        App();
        KXBASE::SysManager::InitSys();
        KXBASE::SysManager::LoadSys<NetSys>(KXBASE::SysEnum::NetSys);
        net = KXBASE::SysManager::GetSys<NetSys>(KXBASE::SysEnum::NetSys);
    }
    // Frames until `done`, for at most 10 s of wall time: the transfers run on real sockets.
    bool Pump(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            App().Frames(1);
            // The short sleep gives the sockets real time between frames and keeps the loop from
            // spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asking once more tells success from a timeout, so callers can assert on the result.
        return done();
    }

    struct Text {
        bool failed = false;
        std::string text;
    };
    // An empty result means that no callback came within Pump's limit. A request that failed still
    // gives a value, with the flag set.
    std::optional<Text> GetText(const std::string& url, const std::string& token = "tok") {
        std::optional<Text> got;
        net->Get(url, token, [&](bool failed, const std::string& text) { got = Text{failed, text}; });
        Pump([&] { return got.has_value(); });
        return got;
    }

    // Declared before net and so destroyed after it: the server outlives the fixture's hold on the
    // system that talks to it.
    LoopbackServer server;
    std::shared_ptr<NetSys> net;
};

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
    // This limit is what ends the "/hang" request, well inside the 10 s of Pump and the 20 s of
    // the handler.
    net->SetTimeoutSeconds(1);
    const std::string closed = "http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort()) + "/x";
    // Three kinds of failure: an HTTP error status for a path without a route, a port where nobody
    // listens, and an answer that does not come in time.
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
        // A second callback would need time to show up, so a few more frames run before the count
        // is checked.
        App().Frames(3);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(App().app().web().running(), 0);
}

TEST_F(NetSysTest, TheTokenNeverReachesTheLogAndTheOutcomeOnlyWhileLogging) {
    GetText(server.Url("/hello"), "s3cr3t-token");
    GetText(server.Url("/missing"), "s3cr3t-token");
    // Two requests ran with logging on and one follows with it off. The body may therefore appear
    // once in the log, although it was fetched twice.
    Master::Util::SetIsLog(false);
    GetText(server.Url("/hello"), "s3cr3t-token");
    for (const auto& line : lines) EXPECT_EQ(line.find("s3cr3t-token"), std::string::npos) << line;
    EXPECT_EQ(Count("返回：hello body"), 1);
}

TEST_F(NetSysTest, PostSendsTheTextAsAJsonLiteralInAForm) {
    std::optional<Text> got;
    net->Post(server.Url("/echo"), "say \"hi\" & 好", [&](bool failed, const std::string& text) { got = Text{failed, text}; });
    ASSERT_TRUE(Pump([&] { return got.has_value(); }));
    EXPECT_FALSE(got->failed);
    EXPECT_EQ(server.Last().get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    // The text is first quoted as a JSON string and then percent-encoded. A bare & in a form body
    // would start a new field.
    EXPECT_EQ(FormDecode(server.Last().body), "\"say \\\"hi\\\" & 好\"");

    got.reset();
    // The byte 0xFF cannot occur in UTF-8. It must arrive as U+FFFD, encoded EF BF BD, and must
    // not make the JSON step fail.
    net->Post(server.Url("/echo"), "bad \xff byte", [&](bool failed, const std::string& text) { got = Text{failed, text}; });
    ASSERT_TRUE(Pump([&] { return got.has_value(); }));
    EXPECT_EQ(FormDecode(server.Last().body), "\"bad \xEF\xBF\xBD byte\"");
}

TEST_F(NetSysTest, UploadByPutSendsRawBytesWithAnEmptyContentType) {
    // The zero bytes would cut the body short if it were handled as a C string, and 255 would not
    // survive a text conversion.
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
    // Error and body exclude each other: success brings bytes and an error that tests false,
    // failure an error and no bytes.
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

    called = false;
    net->GetBytes(server.Url("/missing"), [&](bool failed, const NetSys::Error& e, const auto& b) {
        called = true;
        EXPECT_TRUE(failed);
        // The error tests true here even though the server did answer, so an HTTP error status
        // counts as a failure.
        EXPECT_TRUE(e);
        EXPECT_FALSE(b);
    });
    ASSERT_TRUE(Pump([&] { return called; }));
}

TEST_F(NetSysTest, DownloadsAreDecodedAndLeaveNoFileBehind) {
    engine::ImagePtr texture;
    engine::AudioClipPtr clip;
    bool textureDone = false, clipDone = false, garbageDone = false;
    // The four downloads are started together and may finish in any order, so each one has its own
    // sign of completion.
    net->GetTexture(server.Url("/png"), [&](bool failed, const NetSys::Error& error, engine::ImagePtr t) {
        textureDone = true;
        EXPECT_FALSE(failed);
        EXPECT_FALSE(error);
        texture = std::move(t);
    });
    net->GetAudioClip(server.Url("/sounds/Merge3.wav"), [&](bool failed, const NetSys::Error&, engine::AudioClipPtr c) {
        clipDone = true;
        EXPECT_FALSE(failed);
        clip = std::move(c);
    }, KXBASE::AudioType::WAV);
    // The server answers this one normally with an image type. The failure has to come from
    // decoding the bytes, not from the transfer.
    net->GetTexture(server.Url("/garbage.png"), [&](bool failed, const NetSys::Error& error, engine::ImagePtr t) {
        garbageDone = true;
        EXPECT_TRUE(failed);
        EXPECT_TRUE(error);
        EXPECT_FALSE(t);
    });
    std::shared_ptr<Master::AssetBundle> bundle;
    net->GetAssetBundle(server.Url("/bundle"), [&](bool failed, const NetSys::Error&, auto b) {
        EXPECT_FALSE(failed);
        bundle = std::move(b);
    });
    // The bundle pointer serves as its own done flag; a failed bundle would leave it null and let
    // Pump run out.
    ASSERT_TRUE(Pump([&] { return textureDone && clipDone && garbageDone && bundle; }));
    ASSERT_TRUE(bundle->LoadAsset("a.json"));
    EXPECT_EQ(bundle->LoadAsset("a.json")->bytes, "{\"x\":1}");
    ASSERT_TRUE(texture);
    const engine::ImagePtr reference = engine::LoadImage(MERGEUP_SOURCE_DIR "/tests/ui/data/ui_sample.png");
    EXPECT_EQ(texture->size().x, reference->size().x);
    EXPECT_EQ(texture->size().y, reference->size().y);
    ASSERT_TRUE(clip);
    // The clip takes its name from the last part of the URL without the extension.
    EXPECT_EQ(clip->name(), "Merge3");
    // The texture still knows the path it was loaded from, but the folder around that file must be
    // gone once the pixels are in memory.
    EXPECT_FALSE(std::filesystem::exists(texture->path().parent_path()));
}

// A request whose routine is abandoned stops its transfer and never calls back.
TEST_F(NetSysTest, AnAbandonedRequestIsReleased) {
    bool called = false;
    net->Get(server.Url("/hang"), "tok", [&](bool, const std::string&) { called = true; });
    // Two frames are enough to start the transfer, and "/hang" keeps it open, so exactly one is
    // running.
    App().Frames(2);
    ASSERT_EQ(App().app().web().running(), 1);
    // Requests run as coroutines on this object. Stopping them must release the transfer at once,
    // as the next check runs no frame in between.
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
    // No frame has run since the call, so the callback must have come before GetTime returned.
    ASSERT_TRUE(seconds);
    // Adding 500 before the integer division rounds to the nearest second: 1499 ms gives 1 and
    // 1500 ms gives 2.
    EXPECT_EQ(*seconds, (App().app().WallMillis() + 500) / 1000);
}

}  // namespace
