#include "engine/audio/ClipFormat.h"

namespace engine {

bool IsClipFormat(std::string_view head) {
    const auto byte = [&](std::size_t at) { return at < head.size() ? static_cast<unsigned char>(head[at]) : 0u; };
    const bool wav = head.size() >= 12 && head.starts_with("RIFF") && head.substr(8, 4) == "WAVE";
    // An MP3 opens with its ID3 tag or straight with an MPEG audio frame (eleven set sync bits).
    const bool mp3 = head.starts_with("ID3") || (byte(0) == 0xFF && (byte(1) & 0xE0) == 0xE0);
    return wav || head.starts_with("OggS") || mp3;
}

}  // namespace engine
