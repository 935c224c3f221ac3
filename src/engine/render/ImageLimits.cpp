#include "engine/render/ImageLimits.h"

#include <cmath>
#include <cstdint>
#include <sstream>

namespace engine {
namespace {

// PNG stores numbers big-endian.
uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Whole numbers (a PNG's) in full, others (an SVG's, kept as floats by librsvg) to six digits.
std::string Number(double value) {
    if (value == std::floor(value) && std::fabs(value) < 0x1p53) return std::to_string(static_cast<int64_t>(value));
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

std::optional<DeclaredSize> PngDeclaredSize(std::string_view bytes) {
    // The signature, then the IHDR chunk's length and type, then its width and height.
    constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return DeclaredSize{static_cast<double>(BigEndian32(bytes, 16)), static_cast<double>(BigEndian32(bytes, 20))};
}

std::optional<std::string> SizeProblem(const DeclaredSize& size) {
    if (size.width <= kMaxImageSide && size.height <= kMaxImageSide) return std::nullopt;
    return "it declares " + Number(size.width) + " × " + Number(size.height) + " pixels, over " +
           std::to_string(kMaxImageSide) + " on a side";
}

}  // namespace engine
