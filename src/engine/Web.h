#pragma once
// Web requests over libcurl's multi interface, polled once per frame on the main thread, so
// callbacks always run on the main thread. TLS certificates are verified.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

struct WebResponse {
    long status = 0;              // HTTP status; 0 when no response arrived
    std::string body;             // response body (empty for downloads)
    std::string error;            // transport error text; empty on a transport success
    bool tooLarge = false;        // stopped when the body passed its cap (`error` says so)
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

// A transfer fails once it has taken longer than its timeout, or as soon as the body it receives
// passes its cap: an endless or huge answer then costs no more memory or disk than the cap.
struct WebLimits {
    int timeoutSeconds = 30;
    std::size_t maxBodyBytes = std::size_t{4} << 20;
};

class WebRequests {
public:
    using Callback = std::function<void(const WebResponse&)>;
    using Headers = std::map<std::string, std::string>;  // an empty value is sent as an empty header

    WebRequests();
    ~WebRequests();  // cancels what is running, without callbacks

    int Get(const std::string& url, const Headers& headers, Callback done, const WebLimits& limits = {});
    int Post(const std::string& url, const std::string& body, const Headers& headers, Callback done,
             const WebLimits& limits = {});
    // Sends `body` (any bytes) as it is with method PUT.
    int Put(const std::string& url, const std::string& body, const Headers& headers, Callback done,
            const WebLimits& limits = {});
    // Streams the body into `file` (written to a temporary name and renamed when complete).
    int Download(const std::string& url, const std::filesystem::path& file, Callback done,
                 const WebLimits& limits = {.timeoutSeconds = 300});
    void Cancel(int id);          // no callback
    // Advances transfers and runs the callbacks of the finished ones.
    void Poll();
    int running() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
