/*
 * Builds the headers and body of each HTTP request and hands net::Run two closures, one that
 * starts the transfer and one that turns the response into the callback's arguments. The closures
 * capture by value, since they can run after the method has returned. Limits are read when a
 * method is called, so a later change of timeout or cap touches only later requests. A request is
 * sent even when the callback is empty. GetTime needs no request and answers before it returns.
 */
#include "frame/net_sys/NetSys.h"

#include <cctype>
#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/Log.h"
#include "frame/net_sys/LoggedText.h"
#include "frame/net_sys/NetRequest.h"
#include "presenter/util/Util.h"

namespace KXBASE {
namespace {

using engine::WebRequests;
using engine::WebResponse;

// Form encoding keeps letters, digits and "-_.~"; everything else is sent as %XX.
std::string FormEncode(const std::string& text) {
    std::string out;
    // Read as unsigned because isalnum is undefined for negative values. Encoding works byte by
    // byte, so a space becomes %20 and the two-byte "é" becomes %C3%A9.
    for (unsigned char ch : text) {
        if (std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
            out += static_cast<char>(ch);
        } else {
            // Holds the percent sign, two digits and the terminator; a byte never needs more than
            // two hex digits.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", ch);
            out += hex;
        }
    }
    return out;
}

// What a text request answers: the body, or the error text.
std::string OutcomeText(const WebResponse& response) {
    return response.ok() ? response.body : net::ErrorText(response);
}

// Calls back (when there is a callback) with the failure flag and the outcome text.
net::Finish TextFinish(NetSys::TextAction action) {
    return [action = std::move(action)](const WebResponse& response) {
        if (action) action(!response.ok(), OutcomeText(response));
    };
}

// TextFinish, with the outcome logged first while logging is on.
net::Finish LoggedTextFinish(NetSys::TextAction action, std::string secret) {
    return [finish = TextFinish(std::move(action)), secret = std::move(secret)](const WebResponse& response) {
        // Logging is checked when the answer arrives, not when the request is sent, and the
        // callback runs either way.
        if (Master::Util::IsLog())
            engine::log::Write(engine::log::Level::Debug, "返回：" + net::Logged(OutcomeText(response), secret));
        finish(response);
    };
}

}  // namespace

void NetSys::GetTime(const std::function<void(bool, int64_t)>& action) const {
    const int64_t millis = engine::App::Current().WallMillis();
    // Division drops the fraction towards zero, so half a second is added away from zero first:
    // 1499 gives 1, 1500 gives 2 and -1500 gives -2. Always adding 500 would turn -1600 into -1.
    const int64_t seconds = (millis + (millis >= 0 ? 500 : -500)) / 1000;
    if (action) action(false, seconds);
}

void NetSys::Get(const std::string& url, const std::string& token, TextAction actionResult) {
    const WebRequests::Headers headers{{"Content-Type", "application/json"}, {"Authorization", "Bearer " + token}};
    const engine::WebLimits limits = Limits(BodyKind::Text);
    // The token goes into the label as well as the header, so that an error line about this
    // request can mask it.
    net::Run({url, token}, [url, headers, limits](WebRequests& web, WebRequests::Callback done) {
        return web.Get(url, headers, std::move(done), limits);
    }, LoggedTextFinish(std::move(actionResult), token));
}

// The text is quoted as JSON first and percent-encoded second, so hi is sent as %22hi%22 with no
// form key before it. Unlike Get, the outcome is not logged.
void NetSys::Post(const std::string& serverURL, const std::string& t, TextAction actionResult) {
    // Bytes that are not UTF-8 are sent as U+FFFD rather than failing the request.
    const std::string body =
        FormEncode(nlohmann::json(t).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    const WebRequests::Headers headers{{"Content-Type", "application/x-www-form-urlencoded"}};
    const engine::WebLimits limits = Limits(BodyKind::Text);
    net::Run({serverURL}, [serverURL, body, headers, limits](WebRequests& web, WebRequests::Callback done) {
        return web.Post(serverURL, body, headers, std::move(done), limits);
    }, TextFinish(std::move(actionResult)));
}

void NetSys::GetBytes(const std::string& url, BytesAction actionResult) {
    const engine::WebLimits limits = Limits(BodyKind::Text);
    net::Run({url}, [url, limits](WebRequests& web, WebRequests::Callback done) {
        return web.Get(url, {}, std::move(done), limits);
    }, [action = std::move(actionResult)](const WebResponse& response) {
        if (!action) return;
        if (!response.ok()) return action(true, net::ErrorText(response), std::nullopt);
        // A successful answer with an empty body gives an empty vector; nullopt is passed only on
        // failure.
        action(false, std::nullopt, std::vector<uint8_t>(response.body.begin(), response.body.end()));
    });
}

void NetSys::UploadByPut(const std::string& url, const std::vector<uint8_t>& contentBytes,
                         std::function<void(bool)> actionResult) {
    // The string serves as a plain byte container, and building it from a range keeps zero bytes.
    // It is a copy, so the caller's vector need not outlive the call.
    const std::string body(contentBytes.begin(), contentBytes.end());
    const WebRequests::Headers headers{{"Content-Type", ""}};
    const engine::WebLimits limits = Limits(BodyKind::Text);
    net::Run({url}, [url, body, headers, limits](WebRequests& web, WebRequests::Callback done) {
        return web.Put(url, body, headers, std::move(done), limits);
    }, [action = std::move(actionResult)](const WebResponse& response) {
        // Only the flag is passed on; the error text is dropped.
        if (action) action(!response.ok());
    });
}

}  // namespace KXBASE
