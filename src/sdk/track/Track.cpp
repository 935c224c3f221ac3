/*
 * Fills an event's ordered pairs and hands source, name and joined text to the native side on
 * Commit.
 */
#include "sdk/track/Track.h"

#include "sdk/bridge/Mgr.h"

namespace Quarn {

Track& Track::Put(std::string_view key, std::optional<std::string> value) {
    if (key.empty()) return *this;
    if (value)
        _dictionary.Put(key, std::move(*value));
    else
        _dictionary.Remove(key);
    return *this;
}

Track& Track::Put(std::string_view key, const char* value) {
    // A std::string must not be built from a null pointer, so null becomes nullopt, which removes
    // the key.
    return Put(key, value ? std::optional<std::string>(value) : std::nullopt);
}

Track& Track::Put(const KeyValues& map) {
    for (const auto& [key, value] : map) _dictionary.Put(key, value);
    return *this;
}

void Track::Commit() const { Mgr::Instance().Track(_src, _name, ToString()); }

}  // namespace Quarn
