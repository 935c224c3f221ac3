/*
 * Gives LoadImage PNG and SVG bytes whose declared sides lie at kMaxImageSide, just over it or far
 * beyond, and checks both the returned image and the log. The PNGs are encoded in memory by
 * SDL_image or read from the test data, the SVGs are built as text. Each case has its own capture
 * of the global log sink, so its error lines are compared as a complete list.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/render/ImageLimits.h"
#include "support/TestApp.h"

namespace {

using engine::kMaxImageSide;

// A real PNG of w × h pixels, as SDL_image writes it.
std::string Png(int w, int h) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(pixels, nullptr, 0xFF336699);
    // SDL_RWFromMem cannot grow its memory, so 1 MiB is set aside first and then cut to the
    // position the encoder reached.
    std::string bytes(1 << 20, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 0 keeps the stream open after the save; SDL_RWtell still needs it below.
    EXPECT_EQ(IMG_SavePNG_RW(pixels, out, 0), 0) << IMG_GetError();
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(pixels);
    return bytes;
}

// A file that cannot be opened gives an empty string, which then shows as a failed case and not as
// an error here.
std::string ReadFile(const std::string& name) {
    std::ifstream in(testing_support::SourceDir() / "tests/engine/data" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string Svg(const std::string& attributes) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + attributes + R"(><rect width="1" height="1"/></svg>)";
}

// The destructor leaves an empty sink, so captures must follow one another and not nest.
struct ErrorLines {
    std::vector<std::string> lines;
    ErrorLines() {
        engine::log::SetSink([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error) lines.emplace_back(line);
        });
    }
    ~ErrorLines() { engine::log::SetSink({}); }
};

// Up to the cap on each side an image loads; past it, before anything is decoded, there is one line
// naming the file and the size it declares.
TEST(ImageLimits, ADeclaredSizePastTheCapIsRefusedBeforeDecoding) {
    const std::string side = std::to_string(kMaxImageSide), over = std::to_string(kMaxImageSide + 1);
    struct Case {
        std::string name;
        std::string bytes;
        std::string declared;  // empty: it loads
    };
    // Sizes come in pairs, the cap itself and one more, for each side. The viewBox case goes over
    // by half a pixel, so a fraction must not be rounded away before the comparison. 1e30 fits no
    // integer type, so it has to be compared as a floating value.
    const Case cases[] = {
        {"wide.png", Png(kMaxImageSide, 1), ""},
        {"tall.png", Png(1, kMaxImageSide), ""},
        {"too_wide.png", Png(kMaxImageSide + 1, 1), over + " × 1"},
        {"too_tall.png", Png(1, kMaxImageSide + 1), "1 × " + over},
        {"wide.svg", Svg("width=\"" + side + "\" height=\"1\""), ""},
        {"too_wide.svg", Svg("width=\"" + over + "\" height=\"1\""), over + " × 1"},
        {"too_tall_box.svg", Svg("viewBox=\"0 0 10 " + side + ".5\""), "10 × " + side + ".5"},
        {"huge.svg", Svg("width=\"1e30\" height=\"1e30\""), "1e+30 × 1e+30"},
        // A few dozen bytes of header, as a download might bring.
        {"declares_60000x60000.png", ReadFile("declares_60000x60000.png"), "60000 × 60000"},
    };
    for (const Case& c : cases) {
        ErrorLines errors;
        const engine::ImagePtr image = engine::LoadImage(c.name, c.bytes);
        EXPECT_EQ(image != nullptr, c.declared.empty()) << c.name;
        // This is built for loading cases too, where `declared` is empty, but it is compared only
        // when a refusal is expected.
        const std::vector<std::string> expected{"cannot load image " + c.name + ": it declares " + c.declared +
                                                " pixels, over " + side + " on a side"};
        EXPECT_EQ(errors.lines, c.declared.empty() ? std::vector<std::string>{} : expected) << c.name;
    }
}

}  // namespace
