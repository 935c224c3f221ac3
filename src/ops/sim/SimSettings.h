#pragma once
// How a simulation plays: how many players of how many shots, their seeds, how they aim and when they
// watch a video.
#include <cstdint>
#include <filesystem>

namespace ops {

enum class AimPolicy { Greedy, Random };
enum class VideoPolicy { Always, Never, Half };

struct SimSettings {
    int64_t players = 0;
    int64_t shots = 0;
    uint64_t seed = 1;
    AimPolicy aim = AimPolicy::Greedy;
    VideoPolicy videos = VideoPolicy::Half;
    std::filesystem::path assetsDir;   // the assets the players play on (with --config, a copy)
};

// The player's own seed: the same for a player whatever the jobs or shards that play it.
uint64_t PlayerSeed(uint64_t seed, int64_t player);

}  // namespace ops
