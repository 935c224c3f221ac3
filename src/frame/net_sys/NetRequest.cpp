/*
 * Turns a transfer that answers by callback into a coroutine on the frame's root object. Run
 * starts RequestRoutine, whose Transfer sends the request and stores the answer in a shared
 * Pending; the routine waits for its done flag and then passes the response to finish. If the
 * routine is destroyed while waiting, Transfer cancels the request and finish is not called.
 */
#include "frame/net_sys/NetRequest.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/App.h"
#include "engine/Log.h"
#include "frame/net_sys/LoggedText.h"
#include "frame/sys_manager/ObjectBase.h"
#include "frame/sys_manager/SysManager.h"

namespace KXBASE::net {
namespace {

// Shared by the routine, Transfer and the web callback, so it stays alive for whichever of them
// lasts longest.
struct Pending {
    bool done = false;
    engine::WebResponse response;
};

// Owns the transfer for the routine's lifetime.
class Transfer {
public:
    Transfer(engine::WebRequests& web, const Send& send, const std::shared_ptr<Pending>& pending)
        : web_(web), pending_(pending) {
        id_ = send(web, [pending](const engine::WebResponse& r) {
            // Stored before done is set, because done is what releases the waiting routine.
            pending->response = r;
            pending->done = true;
        });
    }
    ~Transfer() {
        if (!pending_->done) web_.Cancel(id_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

private:
    engine::WebRequests& web_;
    std::shared_ptr<Pending> pending_;
    int id_ = 0;
};

// The parameters are taken by value so that they live in the coroutine's frame; references would
// dangle once Run has returned.
engine::Routine RequestRoutine(Label label, Send send, Finish finish) {
    auto pending = std::make_shared<Pending>();
    Transfer transfer(engine::App::Current().web(), send, pending);
    // A named awaitable: the compiler destroys a temporary one twice.
    engine::WaitUntil answered{[pending] { return pending->done; }};
    co_await std::move(answered);
    if (pending->response.tooLarge)
        engine::log::Error(Redacted("NetSys: " + label.url + ": " + pending->response.error, label.secret));
    finish(pending->response);
}

}  // namespace

void Run(Label label, Send send, Finish finish) {
    KXBASE::ObjectBase* root = SysManager::ObjectBase();
    if (!root) {
        // On this path finish runs before Run returns, so callers must be ready for their callback
        // during the call itself.
        engine::WebResponse response;
        response.error = "the frame is not running";
        finish(response);
        return;
    }
    root->StartCortinue(RequestRoutine(std::move(label), std::move(send), std::move(finish)));
}

std::string ErrorText(const engine::WebResponse& response) {
    if (!response.error.empty()) return response.error;
    return "HTTP error " + std::to_string(response.status);
}

}  // namespace KXBASE::net
