// The page build has no libcurl: every request fails at the next poll with a transport error, so
// callers take their offline path, and the first says so in one line.
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Web.h"

namespace engine {

struct WebRequests::Impl {
    std::vector<std::pair<int, Callback>> due;
    int nextId = 1;
    bool told = false;

    int Refuse(Callback done) {
        if (!told) log::Error("web requests are not available in the browser build");
        told = true;
        due.emplace_back(nextId, std::move(done));
        return nextId++;
    }
};

WebRequests::WebRequests() : impl_(std::make_unique<Impl>()) {}
WebRequests::~WebRequests() = default;

int WebRequests::Get(const std::string&, const Headers&, Callback done, const WebLimits&) {
    return impl_->Refuse(std::move(done));
}
int WebRequests::Post(const std::string&, const std::string&, const Headers&, Callback done, const WebLimits&) {
    return impl_->Refuse(std::move(done));
}
int WebRequests::Put(const std::string&, const std::string&, const Headers&, Callback done, const WebLimits&) {
    return impl_->Refuse(std::move(done));
}
int WebRequests::Download(const std::string&, const std::filesystem::path&, Callback done, const WebLimits&) {
    return impl_->Refuse(std::move(done));
}

void WebRequests::Cancel(int id) {
    std::erase_if(impl_->due, [id](const auto& d) { return d.first == id; });
}

void WebRequests::Poll() {
    WebResponse response;
    response.error = "no web requests in the browser build";
    for (auto& [id, done] : std::exchange(impl_->due, {}))
        if (done) done(response);
}

int WebRequests::running() const { return static_cast<int>(impl_->due.size()); }

}  // namespace engine
