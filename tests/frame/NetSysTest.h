#pragma once
// NetSys on a headless app, against an HTTP server of its own on 127.0.0.1.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "FrameTest.h"
#include "engine/App.h"
#include "frame/net_sys/NetSys.h"
#include "frame/sys_manager/SysManager.h"
#include "presenter/assets/ZipArchive.h"

namespace net_test {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The server for the length of a test. "/hang" answers only when the server stops, "/endless" sends
// a body that never ends, "/whoami" answers the Authorization header, "/files/<name>" what the test
// served under that name.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Get("/hello", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content("hello body", "text/plain");
        });
        server_.Get("/png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(ReadFile(MERGEUP_SOURCE_DIR "/tests/ui/data/ui_sample.png"), "image/png");
        });
        server_.Get("/sounds/Merge3.ogg", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(ReadFile(MERGEUP_SOURCE_DIR "/assets/Audio/Merge3.ogg"), "audio/ogg");
        });
        server_.Get("/bundle", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Master::ZipArchive::Write({{"a.json", "{\"x\":1}"}}), "application/octet-stream");
        });
        server_.Get("/garbage.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("not an image", "image/png");
        });
        server_.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, std::chrono::seconds(20), [this] { return stopping_; });
            res.set_content("late", "text/plain");
        });
        server_.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                return Endless(sink);
            });
        });
        server_.Get("/whoami", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Authorization"), "text/plain");
        });
        server_.Get("/files/(.+)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            auto file = files_.find(req.matches[1]);
            if (file == files_.end()) res.status = 404;
            else res.set_content(file->second, "application/octet-stream");
        });
        server_.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content(req.body, "text/plain");
        });
        server_.Put("/upload", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.status = 201;
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the listening loop runs would be lost and the join would wait for ever.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Serves `body` at "/files/<name>" and answers its URL.
    std::string Serve(const std::string& name, std::string body) {
        std::lock_guard lock(mutex_);
        files_[name] = std::move(body);
        return Url("/files/" + name);
    }
    httplib::Request Last() {
        std::lock_guard lock(mutex_);
        return last_;
    }

private:
    void Record(const httplib::Request& req) {
        std::lock_guard lock(mutex_);
        last_ = req;
    }

    // One more block, a millisecond after the last, until the client hangs up or the server stops:
    // a client that never stops reading runs into its timeout, not out of memory.
    bool Endless(httplib::DataSink& sink) {
        static const std::string block(64 * 1024, 'x');
        {
            std::unique_lock lock(mutex_);
            if (wake_.wait_for(lock, std::chrono::milliseconds(1), [this] { return stopping_; })) return false;
        }
        return sink.write(block.data(), block.size());
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    httplib::Request last_;
    std::map<std::string, std::string> files_;
};

class NetSysTest : public frame_test::FrameTest {
protected:
    using NetSys = KXBASE::NetSys;

    void SetUp() override {
        FrameTest::SetUp();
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
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    struct Text {
        bool failed = false;
        std::string text;
    };
    std::optional<Text> GetText(const std::string& url, const std::string& token = "tok") {
        std::optional<Text> got;
        net->Get(url, token, [&](bool failed, const std::string& text) { got = Text{failed, text}; });
        Pump([&] { return got.has_value(); });
        return got;
    }

    LoopbackServer server;
    std::shared_ptr<NetSys> net;
};

}  // namespace net_test
