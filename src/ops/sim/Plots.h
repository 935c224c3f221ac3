#pragma once
// The report's pictures, drawn with cairo: balances.png (gold and diamonds over shots as bands of the
// 10th to 90th percentile around the median), highest.png (how many players reached each highest
// block) and awards.png (awards offered and taken per 100 shots by kind).
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "ops/sim/PlayerRow.h"

namespace ops {

// Throws std::runtime_error naming a picture that could not be written.
void DrawPlots(const std::filesystem::path& out, const std::vector<PlayerRow>& rows, const nlohmann::ordered_json& summary);

}  // namespace ops
