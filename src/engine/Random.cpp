#include "engine/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}
// An unbiased draw from [0, range) by Lemire's multiply-and-reject, the method of GCC's
// uniform_int_distribution over a 64-bit generator, spelt out so every standard library (the page
// build's libc++ too) gives a seed the same draws.
__extension__ typedef unsigned __int128 Wide;

uint64_t Below(uint64_t range) {
    Wide product = static_cast<Wide>(Generator()()) * range;
    auto low = static_cast<uint64_t>(product);
    if (low < range) {
        const uint64_t threshold = -range % range;
        while (low < threshold) {
            product = static_cast<Wide>(Generator()()) * range;
            low = static_cast<uint64_t>(product);
        }
    }
    return static_cast<uint64_t>(product >> 64);
}
}  // namespace

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

void Random::SeedFromDevice() {
    std::random_device device;
    Generator().seed((static_cast<uint64_t>(device()) << 32) ^ device());
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Below(span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Closed interval: draw over [0, 1] then scale.
    double t = std::generate_canonical<double, 53>(Generator());
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * t);
}

float Random::value() { return Range(0.f, 1.f); }

}  // namespace engine
