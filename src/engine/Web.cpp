/*
 * Runs HTTP transfers without blocking, on one libcurl multi handle. Each kind of request has
 * Prepare build a Transfer with the shared options, adds its own, and passes it to Add, which
 * files it under a fresh id. Poll then moves the data, collects what has ended, turns it into a
 * WebResponse and calls back. A request that cannot start still gets an id and reports its error
 * through Poll, so a caller has one failure path and its callback never runs inside the call that
 * made the request.
 */
#include "engine/Web.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;

void InitCurlOnce() {
    [[maybe_unused]] static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

// Appends to the whole name, so "a.zip" becomes "a.zip.part" in the same folder, which lets Keep
// finish with a plain rename.
std::filesystem::path PartFile(const std::filesystem::path& file) {
    auto part = file;
    part += ".part";
    return part;
}

// One transfer and everything it owns; destroying it aborts it and removes an unfinished download.
struct Transfer {
    int id = 0;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    WebRequests::Callback done;
    std::string body;
    std::filesystem::path file;  // set for downloads
    // Non-null only while a download is unfinished; the destructor takes that as its cue to delete
    // the part file.
    std::FILE* out = nullptr;
    std::size_t maxBody = 0;
    std::size_t received = 0;
    bool tooLarge = false;
    std::string startError;      // the transfer never started; reported at the next poll
    // libcurl holds pointers to this buffer and to the Transfer itself, so the object must stay at
    // one address while `easy` lives.
    char errorText[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (easy) {
            // The handle leaves the multi handle before it is cleaned up, and the headers are
            // freed last because libcurl uses the list without copying it.
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headers);
        if (out) {
            std::fclose(out);
            std::error_code ec;
            std::filesystem::remove(PartFile(file), ec);
        }
    }

    // Closes and renames a finished download; the error text when that fails.
    std::string Keep() {
        // fclose flushes buffered data and can fail on a full disk, so its result counts as part
        // of the write. Clearing `out` stops the destructor from closing it again, which is why a
        // failure here removes the part file itself.
        bool written = std::fclose(std::exchange(out, nullptr)) == 0;
        std::error_code ec;
        if (written) std::filesystem::rename(PartFile(file), file, ec);
        if (written && !ec) return {};
        std::filesystem::remove(PartFile(file), ec);
        return "cannot write " + file.string();
    }
};

// Counts what arrives against the cap; past it the write answers short, which libcurl takes as
// the end of the transfer, so nothing more is read.
bool Admit(Transfer& t, size_t bytes) {
    // Subtracting avoids the overflow that received + bytes could hit, and `received` never
    // exceeds the cap. With a cap of 10 and 8 received, a chunk of 2 is admitted and a chunk of 3
    // is refused.
    if (bytes > t.maxBody - t.received) {
        t.tooLarge = true;
        return false;
    }
    t.received += bytes;
    return true;
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    if (!Admit(t, size * count)) return 0;
    t.body.append(data, size * count);
    return size * count;
}

size_t WriteFile(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    if (!Admit(t, size * count)) return 0;
    // fwrite counts items, libcurl expects bytes. A short count from a failed write ends the
    // transfer with an error.
    return std::fwrite(data, size, count, t.out) * size;
}

// The size is given, so a body of bytes may hold zeros.
void SetBody(Transfer& t, const std::string& body) {
    if (!t.easy) return;
    // The size must be set first: COPYPOSTFIELDS copies at once, and without a size it would stop
    // at the first zero byte. The caller's string is not needed afterwards.
    curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(t.easy, CURLOPT_COPYPOSTFIELDS, body.data());
}

WebResponse Finish(Transfer& t, CURLcode result) {
    WebResponse r;
    // Checked before anything else, since `easy` may be null here.
    if (!t.startError.empty()) {
        r.error = t.startError;
        return r;
    }
    // The status can be 200 even when the transfer broke off later, so success needs an empty
    // error too.
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    // A declared length over the cap is refused before the body (CURLE_FILESIZE_EXCEEDED).
    r.tooLarge = t.tooLarge || result == CURLE_FILESIZE_EXCEEDED;
    if (r.tooLarge) r.error = "the body is larger than " + std::to_string(t.maxBody) + " bytes";
    else if (result != CURLE_OK) r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(result);
    else r.body = std::move(t.body);
    // Only a 2xx answer replaces the target file. For a 404, `out` stays open and the destructor
    // discards the part file, leaving an existing target untouched.
    if (t.out && r.ok()) r.error = t.Keep();
    return r;
}

}  // namespace

struct WebRequests::Impl {
    CURLM* multi = curl_multi_init();
    int nextId = 1;
    std::map<int, std::unique_ptr<Transfer>> transfers;

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() {
        // Each Transfer detaches itself from `multi` as it is destroyed, so they must all go
        // before the multi handle does.
        transfers.clear();
        curl_multi_cleanup(multi);
    }

    std::unique_ptr<Transfer> Prepare(const std::string& url, const Headers& headers, Callback done,
                                      const WebLimits& limits) {
        auto t = std::make_unique<Transfer>();
        t->multi = multi;
        t->done = std::move(done);
        t->maxBody = limits.maxBodyBytes;
        t->easy = curl_easy_init();
        if (!t->easy) {
            t->startError = "cannot start a request";
            return t;
        }
        // "Name;" is libcurl's form of a header with an empty value ("Name:" would remove it).
        for (const auto& [name, value] : headers)
            t->headers = curl_slist_append(t->headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Covers the whole transfer, redirects included; libcurl reads 0 as no timeout.
        curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(limits.timeoutSeconds));
        // Clamped because a larger size_t, such as its 64-bit maximum, would turn negative in the
        // signed curl_off_t.
        const auto declaredMax = std::min<std::size_t>(limits.maxBodyBytes, std::numeric_limits<curl_off_t>::max());
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(declaredMax));
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);  // timeouts must not raise signals in a threaded game
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        return t;
    }

    int Add(std::unique_ptr<Transfer> t) {
        // A transfer with a start error is kept out of `multi`, as its `easy` may be null.
        if (t->startError.empty() && curl_multi_add_handle(multi, t->easy) != CURLM_OK)
            t->startError = "cannot start a request";
        t->id = nextId++;
        return transfers.emplace(t->id, std::move(t)).first->first;
    }

    // Finished transfers with their results, gathered before any callback can change the set.
    std::vector<std::pair<int, CURLcode>> TakeFinished() {
        std::vector<std::pair<int, CURLcode>> finished;
        // These never entered `multi`, so libcurl has no message for them. The code is a filler:
        // Finish returns the start error without reading it.
        for (const auto& [id, t] : transfers)
            if (!t->startError.empty()) finished.emplace_back(id, CURLE_FAILED_INIT);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            char* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            finished.emplace_back(reinterpret_cast<Transfer*>(t)->id, msg->data.result);
        }
        return finished;
    }
};

WebRequests::WebRequests() {
    InitCurlOnce();
    impl_ = std::make_unique<Impl>();
}

WebRequests::~WebRequests() = default;

int WebRequests::Get(const std::string& url, const Headers& headers, Callback done, const WebLimits& limits) {
    return impl_->Add(impl_->Prepare(url, headers, std::move(done), limits));
}

int WebRequests::Post(const std::string& url, const std::string& body, const Headers& headers, Callback done,
                      const WebLimits& limits) {
    auto t = impl_->Prepare(url, headers, std::move(done), limits);
    SetBody(*t, body);
    return impl_->Add(std::move(t));
}

int WebRequests::Put(const std::string& url, const std::string& body, const Headers& headers, Callback done,
                     const WebLimits& limits) {
    auto t = impl_->Prepare(url, headers, std::move(done), limits);
    SetBody(*t, body);
    // The body options make this a POST; this changes only the method name sent.
    if (t->easy) curl_easy_setopt(t->easy, CURLOPT_CUSTOMREQUEST, "PUT");
    return impl_->Add(std::move(t));
}

int WebRequests::Download(const std::string& url, const std::filesystem::path& file, Callback done,
                          const WebLimits& limits) {
    auto t = impl_->Prepare(url, {}, std::move(done), limits);
    t->file = file;
    if (t->easy) {
        t->out = std::fopen(PartFile(file).c_str(), "wb");
        if (!t->out) t->startError = "cannot write " + PartFile(file).string();
        // Replaces the WriteBody set by Prepare, so the response body stays empty.
        curl_easy_setopt(t->easy, CURLOPT_WRITEFUNCTION, WriteFile);
    }
    return impl_->Add(std::move(t));
}

void WebRequests::Cancel(int id) { impl_->transfers.erase(id); }

void WebRequests::Poll() {
    int active = 0;
    curl_multi_perform(impl_->multi, &active);
    for (auto [id, result] : impl_->TakeFinished()) {
        auto it = impl_->transfers.find(id);
        if (it == impl_->transfers.end()) continue;  // cancelled by an earlier callback
        // The transfer leaves the map before its callback runs, so the callback may cancel or
        // start requests freely; new ones wait for the next Poll.
        std::unique_ptr<Transfer> t = std::move(it->second);
        impl_->transfers.erase(it);
        WebResponse response = Finish(*t, result);
        Callback done = std::move(t->done);
        // Destroyed before the callback, which may retry the same download: a later cleanup would
        // delete the new attempt's part file.
        t.reset();
        if (done) done(response);
    }
}

// Includes requests that failed to start and have not been reported yet.
int WebRequests::running() const { return static_cast<int>(impl_->transfers.size()); }

}  // namespace engine
