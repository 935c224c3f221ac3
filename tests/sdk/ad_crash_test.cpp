// The crash reporter names the application id and the error of an exception nothing caught.
#include <gtest/gtest.h>

#include <stdexcept>

#include "sdk/ad/CrashReporter.h"

namespace {

[[noreturn]] void Throw() { throw std::runtime_error("board state lost"); }
// Nothing can catch what leaves a noexcept function: the process terminates.
void ThrowPastEveryHandler() noexcept { Throw(); }

TEST(AdCrashReporterDeathTest, AnUncaughtExceptionIsReportedWithTheApplicationId) {
    EXPECT_DEATH(
        {
            Quarn::CrashReporter::Start("app-42");
            Quarn::CrashReporter::EnableExceptionHandler();
            ThrowPastEveryHandler();
        },
        "CrashReporter:app-42:uncaught exception:board state lost");
}

}  // namespace
