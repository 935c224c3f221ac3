#pragma once
// The frame's debug lines, written only while the game's debug logging is on.
#include <string_view>

namespace KXBASE {

void FrameLog(std::string_view line);

}  // namespace KXBASE
