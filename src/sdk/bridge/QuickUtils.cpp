#include "sdk/bridge/QuickUtils.h"

#include "engine/Time.h"

namespace Quarn {

bool QuickUtils::IsValid() {
    const double now = engine::Time::realtimeSinceStartup();
    // Refused calls leave s_lastValid alone: after 10.0 passes, 10.6 is refused and 11.0 passes.
    if (now - s_lastValid < 1.0) return false;
    s_lastValid = now;
    return true;
}

}  // namespace Quarn
