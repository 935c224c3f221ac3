#pragma once
// Process-wide log: errors always, debug lines only when debug logging is on.
#include <functional>
#include <string_view>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

void SetDebugEnabled(bool on);
bool DebugEnabled();

void Write(Level level, std::string_view line);
inline void Debug(std::string_view line) { if (DebugEnabled()) Write(Level::Debug, line); }
inline void Info(std::string_view line) { Write(Level::Info, line); }
inline void Warning(std::string_view line) { Write(Level::Warning, line); }
inline void Error(std::string_view line) { Write(Level::Error, line); }

// Replaces the stderr sink (tests capture lines); an empty function restores stderr.
void SetSink(std::function<void(Level, std::string_view)> sink);

}  // namespace engine::log
