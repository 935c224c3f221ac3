#pragma once
// Bridge log lines: "SdkMgr:" and the messages run together, only when the SDK asks for logging.
#include <string>

#include "presenter/util/Util.h"

namespace Quarn {

class SdkLog {
public:
    template <class... Messages>
    static void Log(const Messages&... messages) {
        if (Enabled() && Master::Util::IsLog()) Write(false, Join(messages...));
    }
    template <class... Messages>
    static void LogError(const Messages&... messages) {
        if (Enabled()) Write(true, Join(messages...));
    }

private:
    template <class... Messages>
    static std::string Join(const Messages&... messages) {
        std::string line = "SdkMgr:";
        ((line += Master::Util::ToText(messages)), ...);
        return line;
    }
    static bool Enabled();
    static void Write(bool error, const std::string& line);
};

}  // namespace Quarn
