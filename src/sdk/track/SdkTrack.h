#pragma once
// Shorthands for events: the two main figures in "eb_key1" and "eb_key2", then any extra pairs.
// The game sends every event with source 512.
#include <optional>
#include <string>

#include "sdk/track/Track.h"

namespace Quarn {

class SdkTrack {
public:
    // A value is a number or a text; a missing one (nullopt, or none given) leaves its slot out.
    template <class V1 = std::nullopt_t, class V2 = std::nullopt_t>
    static Track Track512(std::string name, V1 value1 = std::nullopt, V2 value2 = std::nullopt,
                          const KeyValues& keyValues = {}) {
        return Make(512, std::move(name), std::move(value1), std::move(value2), keyValues);
    }
    template <class V1 = std::nullopt_t, class V2 = std::nullopt_t>
    static void Track512Commit(std::string name, V1 value1 = std::nullopt, V2 value2 = std::nullopt,
                               const KeyValues& keyValues = {}) {
        Track512(std::move(name), std::move(value1), std::move(value2), keyValues).Commit();
    }
    template <class V1 = std::nullopt_t, class V2 = std::nullopt_t>
    static Track Track513(std::string name, V1 value1 = std::nullopt, V2 value2 = std::nullopt,
                          const KeyValues& keyValues = {}) {
        return Make(513, std::move(name), std::move(value1), std::move(value2), keyValues);
    }
    template <class V1 = std::nullopt_t, class V2 = std::nullopt_t>
    static void Track513Commit(std::string name, V1 value1 = std::nullopt, V2 value2 = std::nullopt,
                               const KeyValues& keyValues = {}) {
        Track513(std::move(name), std::move(value1), std::move(value2), keyValues).Commit();
    }

private:
    template <class V1, class V2>
    static Track Make(int16_t src, std::string name, V1 value1, V2 value2, const KeyValues& keyValues) {
        Track track(src, std::move(name));
        track.Put12(std::move(value1), std::move(value2)).Put(keyValues);
        return track;
    }
};

}  // namespace Quarn
