#pragma once
// Images are decoded whole into memory, and a file of a few kilobytes can declare billions of
// pixels: the size a file declares is checked against one cap before anything is decoded.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// At most 64 Mpixel (256 MiB as ARGB), and every side within what a cairo surface can hold.
constexpr int kMaxImageSide = 8192;

struct DeclaredSize {
    double width = 0;
    double height = 0;
};

// The width and height in a PNG's header (its first chunk, IHDR); nothing when the bytes do not
// start as a PNG does.
std::optional<DeclaredSize> PngDeclaredSize(std::string_view bytes);

// Why a declared size is refused ("it declares W × H pixels, …"); nothing when it is within the cap.
std::optional<std::string> SizeProblem(const DeclaredSize& size);

}  // namespace engine
