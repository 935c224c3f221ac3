#include "skin_chip/SkinUtil.h"

#include "presenter/util/RandomUtil.h"
#include "presenter/util/Util.h"

namespace Redeem {

int SkinUtil::GetRandomWeightIndex(std::span<const int> weights, std::string_view logTag) {
    int64_t sum = 0;
    for (int w : weights) sum += w;
    if (sum <= 0) {
        Master::Util::LogDebug(logTag, "weights sum to nothing");
        return -1;
    }
    return Master::RandomUtil::RandomWeightIndex(weights, logTag);
}

// Cut to tenths first, so the text never shows more than is collected (9999 atoms is "0.9", not
// "01", and 29.95 chips of 30 read "29.9").
std::string SkinUtil::ToValueString(int64_t value) {
    const bool negative = value < 0;
    const uint64_t tenths = (negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value)) / 1000;
    const std::string whole = Master::Util::ToThousandsString(static_cast<int64_t>(tenths / 10));
    const uint64_t decimal = tenths % 10;
    return (negative ? "-" : "") + whole + (decimal ? "." + std::to_string(decimal) : "");
}

}  // namespace Redeem
