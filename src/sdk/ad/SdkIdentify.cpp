/*
 * Names a placement by its value, not by the digit in its name (4 gives ji_5); values outside the
 * table become decimal text.
 */
#include "sdk/ad/SdkIdentify.h"

#include <iterator>

namespace Quarn {

std::string ToString(SdkIdentify adkey) {
    static constexpr const char* kNames[] = {"ji_0", "ji_1", "ji_2", "ji_3", "ji_5", "ji_6",
                                             "fl_0", "fl_1", "fl_2", "fl_3", "fl_4", "fl_5"};
    // A negative value turns huge here, so the single size test covers both ends.
    const auto index = static_cast<std::size_t>(adkey);
    return index < std::size(kNames) ? kNames[index] : std::to_string(static_cast<int>(adkey));
}

}  // namespace Quarn
