#pragma once
// The skin-chip collection's weighted choice and chip text.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Redeem {

struct SkinUtil {
    // An index drawn by weight; -1 when the weights sum to 0 or less.
    static int GetRandomWeightIndex(std::span<const int> weights, std::string_view logTag);
    // Chip atoms as chips with at most one decimal, cut (not rounded): 5000 → "0.5", 12345 → "1.2",
    // 1234567 → "123.4", 12345678 → "1,234.5".
    static std::string ToValueString(int64_t value);
};

}  // namespace Redeem
