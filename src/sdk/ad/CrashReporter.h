#pragma once
// The crash reporter: once started with the application id the native SDK gives, an exception that
// nothing caught is written as an error line naming the id before the process ends.
#include <string>

namespace Quarn {

class CrashReporter {
public:
    static void Start(const std::string& appId) { s_appId = appId; }
    static const std::string& appId() { return s_appId; }
    static void EnableExceptionHandler();

private:
    static inline std::string s_appId;
};

}  // namespace Quarn
