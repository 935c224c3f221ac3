/*
 * Sends each line to the sink, or to stderr when none is set. One mutex is held throughout, so
 * lines from different threads do not mix, and a sink must not log itself: it would lock that
 * mutex again.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine::log {
namespace {
bool g_debug = false;
std::mutex g_mutex;
std::function<void(Level, std::string_view)> g_sink;

const char* Prefix(Level level) {
    switch (level) {
        case Level::Debug: return "debug";
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "";
}
}  // namespace

void SetDebugEnabled(bool on) { g_debug = on; }
bool DebugEnabled() { return g_debug; }

void Write(Level level, std::string_view line) {
    std::lock_guard lock(g_mutex);
    if (g_sink) {
        g_sink(level, line);
        return;
    }
    // The explicit length is needed because a string_view may lack a terminating null.
    std::fprintf(stderr, "%s: %.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

void SetSink(std::function<void(Level, std::string_view)> sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

}  // namespace engine::log
