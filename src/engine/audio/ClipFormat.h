#pragma once
// The clip formats the game plays (WAV, Ogg, MP3), told by their first bytes as SDL_mixer tells
// them: the silent backend refuses what the mixer would, so a headless run fails where a run with
// sound fails.
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace engine {

// At most the first kClipHeadBytes of a file are looked at.
constexpr std::size_t kClipHeadBytes = 12;

bool IsClipFormat(std::string_view head);

// ".ogg", ".wav" or ".mp3": the file names a clip may have.
bool IsClipExtension(const std::filesystem::path& extension);

// The file of a sound resource named without its extension ("<assets>/Audio/Merge3"), whichever
// format it was shipped in (Ogg first); empty when there is none.
std::filesystem::path FindClipFile(const std::filesystem::path& base);

}  // namespace engine
