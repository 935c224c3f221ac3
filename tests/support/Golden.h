#pragma once
// Comparing rendered PNG files with committed golden images.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace testing_support {

// Share of pixels allowed to differ (a pixel differs when a channel is off by more than 16/255).
constexpr double kGoldenTolerance = 0.002;

// True when the two PNG files have the same size and few enough differing pixels. On a mismatch,
// <golden name>.actual.png and <golden name>.diff.png are written into the working folder and
// `message` says why. A missing golden is created from the actual file when MERGEUP_UPDATE_GOLDENS=1.
bool MatchesGolden(const std::filesystem::path& actualPng, const std::filesystem::path& goldenPng, double tolerance,
                   std::string* message);

::testing::AssertionResult GoldenMatch(const std::filesystem::path& actualPng, const std::filesystem::path& goldenPng,
                                       double tolerance = kGoldenTolerance);

}  // namespace testing_support
