#pragma once
// Advert placements. A value's name is the placement's statistics key and the key of its position.
#include <string>

namespace Quarn {

// ji_: rewarded videos, fl_: interstitials. There is no ji_4.
enum class SdkIdentify {
    ji_0 = 0,
    ji_1 = 1,
    ji_2 = 2,
    ji_3 = 3,
    ji_5 = 4,
    ji_6 = 5,
    fl_0 = 6,
    fl_1 = 7,
    fl_2 = 8,
    fl_3 = 9,
    fl_4 = 10,
    fl_5 = 11,
};

inline constexpr SdkIdentify AllSdkIdentify[] = {
    SdkIdentify::ji_0, SdkIdentify::ji_1, SdkIdentify::ji_2, SdkIdentify::ji_3, SdkIdentify::ji_5, SdkIdentify::ji_6,
    SdkIdentify::fl_0, SdkIdentify::fl_1, SdkIdentify::fl_2, SdkIdentify::fl_3, SdkIdentify::fl_4, SdkIdentify::fl_5,
};

std::string ToString(SdkIdentify adkey);

}  // namespace Quarn
