/*
 * Forwards each pair to the ordered bag and returns the event, so calls can be chained.
 */
#include "sdk/bridge/AdEvent.h"

namespace Quarn {

AdEvent& AdEvent::Put(std::string_view key, std::string value) {
    pairs_.Put(key, std::move(value));
    return *this;
}

AdEvent& AdEvent::Put(const KeyValues& map) {
    for (const auto& [key, value] : map) pairs_.Put(key, value);
    return *this;
}

}  // namespace Quarn
