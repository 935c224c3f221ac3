#pragma once
// The panel's next-block entries: 16 up to 2^30, doubling at each entry, except that 128 is not
// offered. Labels are as the testers know them.
#include <array>
#include <cstdint>
#include <string_view>

namespace RUVU::test_panel {

struct BlockEntry {
    std::string_view label;
    int64_t value;
};

inline constexpr std::array<std::string_view, 26> BlockLabels = {
    "16",   "32",   "64",   "256",   "512",   "1024",  "2048",  "4096",  "8192",
    "16K",  "32K",  "64K",  "128K",  "256K",  "512K",  "1024K", "2048K", "4096k",
    "8192k", "16M", "32M",  "64M",   "128M",  "256M",  "512M",  "1024M",
};

constexpr std::array<BlockEntry, BlockLabels.size()> MakeBlockEntries() {
    std::array<BlockEntry, BlockLabels.size()> entries{};
    int64_t value = 16;
    for (std::size_t i = 0; i < BlockLabels.size(); ++i) {
        entries[i] = {BlockLabels[i], value};
        value *= value == 64 ? 4 : 2;
    }
    return entries;
}

inline constexpr auto BlockEntries = MakeBlockEntries();

}  // namespace RUVU::test_panel
