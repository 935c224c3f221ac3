#pragma once
// Combining field hashes for the cache keys.
#include <cstddef>
#include <functional>

namespace engine {

template <class... Fields>
std::size_t HashOf(const Fields&... fields) {
    std::size_t seed = 0;
    ((seed ^= std::hash<Fields>{}(fields) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)), ...);
    return seed;
}

}  // namespace engine
