#pragma once
// 16-bit PCM mono WAV files, the format the game's audio loads.
#include <filesystem>

#include "Voice.h"

namespace synth {

// Writes `samples` (-1..1, clipped) at kRate; creates the folder if needed. Throws on failure.
void WriteWav(const std::filesystem::path& file, const Buffer& samples);

}  // namespace synth
