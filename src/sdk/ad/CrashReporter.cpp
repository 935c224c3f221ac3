/*
 * Logs the uncaught exception's text with the application id, then aborts the process.
 */
#include "sdk/ad/CrashReporter.h"

#include <cstdlib>
#include <exception>

#include "engine/Log.h"

namespace Quarn {
namespace {

[[noreturn]] void ReportUncaught() {
    std::string what = "unknown error";
    try {
        // std::terminate can also run without a current exception; the pointer is then null and
        // the default text stays.
        if (const std::exception_ptr error = std::current_exception()) std::rethrow_exception(error);
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    engine::log::Error("CrashReporter:" + CrashReporter::appId() + ":uncaught exception:" + what);
    std::abort();
}

}  // namespace

void CrashReporter::EnableExceptionHandler() { std::set_terminate(ReportUncaught); }

}  // namespace Quarn
