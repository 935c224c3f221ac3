/*
 * Runs an HTTP client class, WebRequests, against a small in-process server and checks what its
 * callbacks receive, what is left on disk and how many requests still run. Each test starts Get,
 * Post or Download on a server path whose canned answer provokes one behaviour, then calls Poll
 * until the callback has stored its response. The server answers from its own threads, while the
 * tests drive the client from the test thread. Server threads share a stop flag and a set of seen
 * paths under one mutex, and some answers last until the client hangs up or the server stops.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Web.h"
#include "support/Ports.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// The numbers "0,1,2,..." up to "35184,", which comes to exactly 200000 bytes. The text differs
// from place to place, so a lost, repeated or swapped chunk shows up in a plain string comparison.
const std::string kFileBody = [] {
    std::string body;
    for (int i = 0; body.size() < 200000; ++i) body += std::to_string(i) + ",";
    return body;
}();

struct Request {
    std::string method, path, body;
    std::map<std::string, std::string> headers;
};

// A tiny HTTP/1.1 server on 127.0.0.1 with canned answers; each connection on its own thread so a
// slow answer holds up nothing else.
class TestServer {
public:
    // The port in the zeroed address is 0, so the kernel picks a free one and getsockname reads it
    // back. The socket already listens when the constructor returns, so a client can connect
    // before the acceptor thread first runs. That thread starts in the body, not in an
    // initializer, because it uses members declared after acceptor_.
    TestServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(listener_, 16) != 0)
            throw std::runtime_error("test server cannot listen");
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { Accept(); });
    }
    // The order matters: raise the flag, wake the waiting handlers, end the accept loop, then
    // join. The handlers for /slow and /endless wait on the flag, so joining them earlier could
    // block forever.
    ~TestServer() {
        {
            // Setting the flag under the mutex means a handler can't check it, find it false and
            // then miss the notify before it sleeps.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        ::shutdown(listener_, SHUT_RDWR);  // wakes the blocked accept
        acceptor_.join();
        // No lock is needed to walk handlers_: the acceptor is the one thread that adds to it, and
        // it has just been joined. Holding mutex_ here would deadlock with handlers that need it
        // to finish.
        for (auto& t : handlers_) t.join();
        ::close(listener_);
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    bool Seen(const std::string& path) {
        std::lock_guard lock(mutex_);
        return seen_.count(path) > 0;
    }

private:
    void Accept() {
        for (;;) {
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) return;
            std::lock_guard lock(mutex_);
            handlers_.emplace_back([this, fd] {
                Handle(fd);
                ::close(fd);
            });
        }
    }

    // Reads up to the blank line that ends the headers, then as many body bytes as Content-Length
    // announces, or none extra without that header. Returns nullopt if the peer closes or an error
    // comes first. Header names are stored as sent, so lookups are case-sensitive.
    static std::optional<Request> Read(int fd) {
        std::string data;
        char buf[4096];
        size_t end;
        while ((end = data.find("\r\n\r\n")) == std::string::npos) {
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return std::nullopt;
            data.append(buf, static_cast<size_t>(n));
        }
        Request r;
        std::istringstream head(data.substr(0, end));
        std::string line;
        std::getline(head, line);
        std::istringstream(line) >> r.method >> r.path;
        while (std::getline(head, line)) {
            auto colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            // getline splits at the newline and leaves the carriage return. The last header has
            // none, because the cut at end already dropped it, hence the check.
            if (!value.empty() && value.back() == '\r') value.pop_back();
            r.headers[line.substr(0, colon)] = value;
        }
        size_t length = r.headers.count("Content-Length") ? std::stoul(r.headers["Content-Length"]) : 0;
        // One recv may bring headers and body together, so whatever follows the four bytes of the
        // blank line already belongs to the body.
        r.body = data.substr(end + 4);
        while (r.body.size() < length) {
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return std::nullopt;
            r.body.append(buf, static_cast<size_t>(n));
        }
        return r;
    }

    // send may take only part of the data, so this loops over the rest. MSG_NOSIGNAL turns a write
    // to a closed connection into an error return; otherwise SIGPIPE would end the whole test
    // process.
    static void Send(int fd, const std::string& data) {
        for (size_t sent = 0; sent < data.size();) {
            ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    // A body without a length that goes on until the client hangs up or the server stops, at up
    // to 64 MB/s: a client that never stops reading runs into its timeout, not out of memory.
    void SendForever(int fd) {
        const std::string block(64 * 1024, 'x');
        Send(fd, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::milliseconds(1), [this] { return stopping_; })) {
            // The send can block when the client stops reading. Keeping the lock meanwhile would
            // hold up Seen, the other handlers and the destructor.
            lock.unlock();
            // A partial send is good enough here, since every byte of the block is the same and no
            // length was declared.
            const bool sent = ::send(fd, block.data(), block.size(), MSG_NOSIGNAL) > 0;
            lock.lock();
            if (!sent) return;
        }
    }

    // extra goes right before the blank line, so each header in it must bring its own line ending,
    // as in "Location: /hello\r\n".
    static std::string Answer(const std::string& status, const std::string& body, const std::string& extra = "") {
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n" + extra + "\r\n" + body;
    }

    void Handle(int fd) {
        auto r = Read(fd);
        if (!r) return;
        {
            // The path is recorded before any answer goes out, so Seen("/slow") turns true while
            // that request is still held open.
            std::lock_guard lock(mutex_);
            seen_.insert(r->path);
        }
        if (r->path == "/hello") Send(fd, Answer("200 OK", "hello world"));
        else if (r->path == "/echo") Send(fd, Answer("200 OK", r->method + " " + r->body));
        else if (r->path == "/header") Send(fd, Answer("200 OK", r->headers["X-Mergeup"]));
        else if (r->path == "/moved") Send(fd, Answer("302 Found", "", "Location: /hello\r\n"));
        else if (r->path == "/loop") Send(fd, Answer("302 Found", "", "Location: /loop\r\n"));
        else if (r->path == "/file") Send(fd, Answer("200 OK", kFileBody));
        else if (r->path == "/cut") Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nonly this");
        else if (r->path == "/unsized") Send(fd, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + kFileBody);
        else if (r->path == "/endless") SendForever(fd);
        else if (r->path == "/slow") {
            // Sends nothing at all: the client sees an open, silent connection until it gives up
            // or the server is destroyed.
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_; });
        } else Send(fd, Answer("404 Not Found", "not here"));
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread acceptor_;
    // Guards stopping_ and seen_, and is the mutex that wake_ waits with.
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<std::thread> handlers_;
    std::set<std::string> seen_;
};

std::string RefusedUrl() {
    return "http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort()) + "/hello";
}

// A file that can't be opened reads as an empty string, so comparing with non-empty content also
// fails when the file is missing.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Web : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = fs::temp_directory_path() / ("mergeup_web_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Polls like the frame loop does; the deadline only keeps a broken build from hanging.
    void PollUntil(const std::function<bool()>& done) {
        // These 20 seconds are fewer than Fetch's default timeout of 30, so a test that wants to
        // see a client timeout must pass a shorter one, as the /slow case does with 1.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            web_.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // ASSERT_TRUE leaves only this helper, not the calling test. That is why Fetch falls back
        // to a default WebResponse when nothing arrived.
        ASSERT_TRUE(done()) << "request never finished";
    }

    WebResponse Fetch(const std::string& url, const WebRequests::Headers& headers = {}, int timeout = 30) {
        std::optional<WebResponse> got;
        web_.Get(url, headers, [&](const WebResponse& r) { got = r; }, {.timeoutSeconds = timeout});
        PollUntil([&] { return got.has_value(); });
        return got.value_or(WebResponse{});
    }

    // Members are destroyed in reverse order, so web_ goes before server_ and the server is still
    // up while the client shuts down.
    TestServer server_;
    WebRequests web_;
    fs::path dir_;
};

// An HTTP error status is not a transport failure: /missing must deliver its 404 and its body with
// an empty error text, and only ok() turns false. For /moved the status and body are those of the
// redirect's target.
TEST_F(Web, GetReportsStatusBodyAndRedirects) {
    struct Case {
        std::string path;
        long status;
        std::string body;
        bool ok;
    } cases[] = {
        {"/hello", 200, "hello world", true},
        {"/missing", 404, "not here", false},
        {"/moved", 200, "hello world", true},
    };
    for (const auto& c : cases) {
        auto r = Fetch(server_.Url(c.path));
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_EQ(r.body, c.body) << c.path;
        EXPECT_EQ(r.ok(), c.ok) << c.path;
        EXPECT_EQ(r.error, "") << c.path;
    }
    EXPECT_EQ(web_.running(), 0);
}

TEST_F(Web, TransportFailuresCarryAnErrorText) {
    struct Case {
        std::string url;
        int timeout;
        std::string reason;  // a word of libcurl's text saying why
    } cases[] = {
        {RefusedUrl(), 30, "connect"},
        {server_.Url("/loop"), 30, "redirects"},  // at most five hops
        {server_.Url("/slow"), 1, "timed out"},
        {"file:///etc/hostname", 30, "file"},     // only http and https are allowed
    };
    for (const auto& c : cases) {
        auto r = Fetch(c.url, {}, c.timeout);
        EXPECT_FALSE(r.ok()) << c.url;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.url << ": " << r.error;
        EXPECT_EQ(r.body, "") << c.url;
    }
}

// The /echo answer puts the method before the body, so one comparison checks both. The /header
// answer returns the value of X-Mergeup as the server received it.
TEST_F(Web, PostSendsTheBodyAndHeadersGoAlong) {
    std::optional<WebResponse> posted;
    web_.Post(server_.Url("/echo"), "a=1&b=two", {}, [&](const WebResponse& r) { posted = r; });
    PollUntil([&] { return posted.has_value(); });
    EXPECT_TRUE(posted->ok());
    EXPECT_EQ(posted->body, "POST a=1&b=two");
    EXPECT_EQ(Fetch(server_.Url("/header"), {{"X-Mergeup", "level 7"}}).body, "level 7");
}

TEST_F(Web, DownloadWritesTheFileAndLeavesNoPartBehind) {
    std::optional<WebResponse> got;
    const fs::path file = dir_ / "table.json";
    web_.Download(server_.Url("/file"), file, [&](const WebResponse& r) { got = r; });
    PollUntil([&] { return got.has_value(); });
    EXPECT_TRUE(got->ok()) << got->error;
    EXPECT_EQ(got->body, "");
    EXPECT_EQ(ReadAll(file), kFileBody);
    EXPECT_FALSE(fs::exists(dir_ / "table.json.part"));
}

// Three ways to fail: /cut closes after 9 of its declared 1000 bytes, /missing is a complete
// answer with status 404, and the refused URL gets no answer. In none of them may the target file
// change.
TEST_F(Web, AFailedDownloadKeepsThePreviousFileAndRemovesThePart) {
    const std::string urls[] = {server_.Url("/cut"), server_.Url("/missing"), RefusedUrl()};
    const fs::path file = dir_ / "table.json";
    for (const auto& url : urls) {
        // The temporary stream closes at the end of this statement, so the old content is on disk
        // before the download starts.
        std::ofstream(file) << "previous";
        std::optional<WebResponse> got;
        web_.Download(url, file, [&](const WebResponse& r) { got = r; });
        PollUntil([&] { return got.has_value(); });
        EXPECT_FALSE(got->ok()) << url;
        EXPECT_EQ(ReadAll(file), "previous") << url;
        EXPECT_FALSE(fs::exists(dir_ / "table.json.part")) << url;
    }
}

// The failure is held back until Poll, so a caller doesn't have its callback run while it is still
// inside Download. Until then the doomed request counts as running.
TEST_F(Web, ADownloadThatCannotOpenItsFileFailsAtThePollNotInTheCall) {
    bool called = false;
    std::string error;
    web_.Download(server_.Url("/file"), dir_ / "no-such-folder" / "x.bin", [&](const WebResponse& r) {
        called = true;
        error = r.error;
    });
    EXPECT_FALSE(called);
    EXPECT_EQ(web_.running(), 1);
    PollUntil([&] { return called; });
    EXPECT_NE(error.find("x.bin.part"), std::string::npos) << error;
    EXPECT_EQ(web_.running(), 0);
}

// At the cap a body is whole; one byte past it the transfer stops and fails, with or without a
// declared length, and a download leaves no part behind.
TEST_F(Web, ABodyPastItsCapStopsTheTransfer) {
    const fs::path file = dir_ / "table.json";
    for (const char* path : {"/file", "/unsized"}) {
        for (bool download : {false, true}) {
            // The caps are 200000 and 199999 bytes against a body of 200000, so the first must
            // pass and the second must fail.
            for (std::size_t cap : {kFileBody.size(), kFileBody.size() - 1}) {
                SCOPED_TRACE(std::string(path) + (download ? " download" : " get") + ", cap " + std::to_string(cap));
                std::optional<WebResponse> got;
                const auto done = [&](const WebResponse& r) { got = r; };
                if (download) web_.Download(server_.Url(path), file, done, {.maxBodyBytes = cap});
                else web_.Get(server_.Url(path), {}, done, {.maxBodyBytes = cap});
                PollUntil([&] { return got.has_value(); });
                const bool whole = cap == kFileBody.size();
                EXPECT_EQ(got->ok(), whole) << got->error;
                EXPECT_EQ(got->tooLarge, !whole);
                EXPECT_EQ(got->error, whole ? "" : "the body is larger than " + std::to_string(cap) + " bytes");
                // A get over its cap hands out no partial body, and a download's bytes go to the
                // file, so the body is filled only for a whole get.
                EXPECT_EQ(got->body, whole && !download ? kFileBody : "");
                EXPECT_EQ(fs::exists(file), whole && download);
                EXPECT_FALSE(fs::exists(dir_ / "table.json.part"));
                // Otherwise the file of a successful round would still exist in the next one and
                // spoil its check.
                fs::remove(file);
            }
        }
    }
}

TEST_F(Web, AnEndlessBodyEndsAtItsCap) {
    for (bool download : {false, true}) {
        std::optional<WebResponse> got;
        const auto done = [&](const WebResponse& r) { got = r; };
        // The cap of 1048576 bytes is 16 of the server's 64 KiB blocks, sent about a millisecond
        // apart, so it should be reached long before the 5 seconds run out.
        const WebLimits limits{.timeoutSeconds = 5, .maxBodyBytes = 1 << 20};
        if (download) web_.Download(server_.Url("/endless"), dir_ / "endless.bin", done, limits);
        else web_.Get(server_.Url("/endless"), {}, done, limits);
        PollUntil([&] { return got.has_value(); });
        EXPECT_TRUE(got->tooLarge) << download << ": " << got->error;
        EXPECT_EQ(web_.running(), 0);
        EXPECT_TRUE(fs::is_empty(dir_));
    }
}

TEST_F(Web, CancelStopsATransferWithoutItsCallbackAndRemovesItsPart) {
    int calls = 0;
    const fs::path file = dir_ / "big.bin";
    int download = web_.Download(server_.Url("/slow"), file, [&](const WebResponse&) { ++calls; });
    int get = web_.Get(server_.Url("/slow"), {}, [&](const WebResponse&) { ++calls; });
    // Polling until the server has seen the path makes sure that at least one of the two transfers
    // is really under way when it is cancelled.
    PollUntil([&] { return server_.Seen("/slow"); });
    EXPECT_TRUE(fs::exists(dir_ / "big.bin.part"));
    web_.Cancel(download);
    web_.Cancel(get);
    web_.Cancel(get);  // twice, or after the end, is harmless
    EXPECT_EQ(web_.running(), 0);
    // Further polls give a wrongly kept callback the chance to show itself.
    for (int i = 0; i < 20; ++i) web_.Poll();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(fs::exists(dir_ / "big.bin.part"));
    EXPECT_FALSE(fs::exists(file));
}

// The inner scope ends while both requests are open, so the destructor has to drop their callbacks
// and delete the part file. The counter lives outside the scope to be readable afterwards.
TEST_F(Web, DestroyingTheRequestsCancelsEverythingSilently) {
    int calls = 0;
    {
        WebRequests web;
        web.Download(server_.Url("/slow"), dir_ / "big.bin", [&](const WebResponse&) { ++calls; });
        web.Get(server_.Url("/slow"), {}, [&](const WebResponse&) { ++calls; });
        web.Poll();
    }
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(fs::is_empty(dir_));
}

// The callback changes the set of requests while Poll is delivering a result: it removes one and
// adds another. The slow request started first, yet must leave no entry in order.
TEST_F(Web, ACallbackMayStartAndCancelOtherRequests) {
    std::vector<std::string> order;
    int slow = web_.Get(server_.Url("/slow"), {}, [&](const WebResponse&) { order.push_back("slow"); });
    web_.Get(server_.Url("/hello"), {}, [&](const WebResponse& first) {
        order.push_back("first " + first.body);
        web_.Cancel(slow);
        web_.Post(server_.Url("/echo"), "again", {}, [&](const WebResponse& second) {
            order.push_back("second " + second.body);
        });
    });
    PollUntil([&] { return order.size() == 2; });
    EXPECT_EQ(order, (std::vector<std::string>{"first hello world", "second POST again"}));
    EXPECT_EQ(web_.running(), 0);
}

TEST_F(Web, ACallbackMayCancelARequestThatFinishedInTheSamePoll) {
    // Downloads that cannot open their file both end at the next poll.
    const fs::path nowhere = dir_ / "no-such-folder";
    std::vector<int> called;
    // Captured by reference, because the second id exists only after the first callback has been
    // handed over.
    int second = 0;
    web_.Download(server_.Url("/file"), nowhere / "a", [&](const WebResponse&) {
        called.push_back(1);
        web_.Cancel(second);
    });
    second = web_.Download(server_.Url("/file"), nowhere / "b", [&](const WebResponse&) { called.push_back(2); });
    // A single Poll finds both downloads finished. The first callback cancels the second, which
    // must then stay silent even though its result was already due.
    web_.Poll();
    EXPECT_EQ(called, std::vector<int>{1});
    EXPECT_EQ(web_.running(), 0);
}

}  // namespace
