#pragma once
// One request of NetSys as a routine: sent when the routine starts, finished when the response is
// in. The transfer is cancelled when the routine is destroyed before that, so an abandoned request
// leaves nothing running.
#include <functional>
#include <string>

#include "engine/Routine.h"
#include "engine/Web.h"

namespace KXBASE::net {

using Send = std::function<int(engine::WebRequests&, engine::WebRequests::Callback)>;
using Finish = std::function<void(const engine::WebResponse&)>;

// How the log names a request: its URL, and the secret it carries (the bearer token), which the log
// shows as "***".
struct Label {
    std::string url;
    std::string secret = {};
};

// Starts the request on the frame's root object; without a running frame it finishes at once
// with an error. An answer stopped at its body cap is one error line.
void Run(Label label, Send send, Finish finish);

// The error text of a failed response: the transport's, or the HTTP status.
std::string ErrorText(const engine::WebResponse& response);

}  // namespace KXBASE::net
