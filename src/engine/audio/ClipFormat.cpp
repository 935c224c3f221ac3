#include "engine/audio/ClipFormat.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<const char*, 3> kExtensions{".ogg", ".wav", ".mp3"};

}  // namespace

bool IsClipFormat(std::string_view head) {
    const auto byte = [&](std::size_t at) { return at < head.size() ? static_cast<unsigned char>(head[at]) : 0u; };
    const bool wav = head.size() >= 12 && head.starts_with("RIFF") && head.substr(8, 4) == "WAVE";
    // An MP3 opens with its ID3 tag or straight with an MPEG audio frame (eleven set sync bits).
    const bool mp3 = head.starts_with("ID3") || (byte(0) == 0xFF && (byte(1) & 0xE0) == 0xE0);
    return wav || head.starts_with("OggS") || mp3;
}

bool IsClipExtension(const std::filesystem::path& extension) {
    for (const char* ext : kExtensions)
        if (extension == ext) return true;
    return false;
}

std::filesystem::path FindClipFile(const std::filesystem::path& base) {
    std::error_code ec;
    for (const char* ext : kExtensions) {
        auto file = base;
        file += ext;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

}  // namespace engine
