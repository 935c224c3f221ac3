#pragma once
// The simulator's progress bar: players done of the whole, the time so far and an estimate of the
// time left (from the pace so far), redrawn in place on standard error.
#include <cstdint>
#include <string>

namespace ops {

std::string ProgressLine(int64_t done, int64_t total, double elapsedSeconds);

}  // namespace ops
