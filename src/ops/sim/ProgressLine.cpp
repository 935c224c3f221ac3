/*
 * Builds one line of progress text: a 40-mark bar, the counts, the elapsed time and, between the
 * first and the last player, the time left. It keeps no state and prints nothing.
 */
#include "ops/sim/ProgressLine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ops {
namespace {

// "42 s" under a minute, then "2:05" or "1:02:05": what a person reads at a glance.
std::string Duration(double seconds) {
    // Rounding comes before the choice of form, so 59.6 seconds gives "1:00" and not "60 s".
    const auto whole = static_cast<long long>(std::llround(std::max(0.0, seconds)));
    char text[32];
    if (whole < 60) std::snprintf(text, sizeof text, "%lld s", whole);
    else if (whole < 3600) std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    else std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

}  // namespace

std::string ProgressLine(int64_t done, int64_t total, double elapsedSeconds) {
    constexpr int kWidth = 40;
    // Rounds down, so 199 of 200 fills 39 marks. `done` must not exceed `total`, or the count of
    // dots goes negative.
    const int filled = total > 0 ? static_cast<int>(done * kWidth / total) : kWidth;
    std::string line = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                       std::string(static_cast<std::size_t>(kWidth - filled), '.') + "] " + std::to_string(done) + "/" +
                       std::to_string(total) + " players, " + Duration(elapsedSeconds);
    if (done >= total) return line;
    // No pace yet before the first player is done.
    if (done <= 0) return line + ", time left not known yet";
    // 10 of 40 players in 20 s: 20 * 30 / 10 = 60, "1:00".
    return line + ", about " + Duration(elapsedSeconds * static_cast<double>(total - done) / static_cast<double>(done)) +
           " left";
}

}  // namespace ops
