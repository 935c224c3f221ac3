/*
 * Looks up a filter's threshold, keeping `current` unless both names are set.
 */
#include "sdk/ad/AdFilterAb.h"

#include "sdk/ab/SdkAb.h"

namespace Quarn {

int AdFilterAb::AbThreshold(int current) const {
    if (_abName.empty() || _abKey.empty()) return current;
    return SdkAb::GetFunAb<int>(_abName, _abKey, current);
}

}  // namespace Quarn
