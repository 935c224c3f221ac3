/*
 * Writes a 44-byte RIFF header and then the samples as 16-bit PCM, sending numbers out byte by
 * byte so the file is little-endian on any host.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace synth {
namespace {

template <typename T>
void PutLE(std::ofstream& out, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const Buffer& samples) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const auto bytes = static_cast<uint32_t>(samples.size() * 2);
    out << "RIFF";
    // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    PutLE<uint32_t>(out, 36 + bytes);
    out << "WAVEfmt ";
    PutLE<uint32_t>(out, 16);
    PutLE<uint16_t>(out, 1);  // PCM
    PutLE<uint16_t>(out, 1);  // mono
    PutLE<uint32_t>(out, kRate);
    PutLE<uint32_t>(out, kRate * 2);
    PutLE<uint16_t>(out, 2);
    PutLE<uint16_t>(out, 16);
    out << "data";
    PutLE<uint32_t>(out, bytes);
    for (float s : samples) {
        // Clamping comes first, so the rounded value fits int16_t.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        PutLE<uint16_t>(out, static_cast<uint16_t>(v));
    }
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace synth
