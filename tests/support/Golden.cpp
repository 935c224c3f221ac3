/*
 * Compares a rendered PNG with its golden image, or creates the golden when asked to through the
 * environment. Both files are decoded into one pixel format, sizes are checked, and DiffImage
 * counts differing pixels while painting a picture of them. The share of differing pixels decides
 * the result; on a mismatch the images are kept in the working folder. GoldenMatch wraps the
 * outcome for gtest.
 */
#include "support/Golden.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace testing_support {
namespace {

constexpr int kChannelThreshold = 16;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Converts to ARGB8888 whatever format the PNG had, so pixels can be read as 32-bit values with
// fixed channel positions. The result is null when decoding or converting fails.
Surface LoadArgb(const std::filesystem::path& png) {
    IMG_Init(IMG_INIT_PNG);
    Surface decoded(IMG_Load(png.c_str()), SDL_FreeSurface);
    if (!decoded) return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface};
}

// The pitch is in bytes and can be larger than the width times four, so the row offset is added
// before the cast to pixels.
uint32_t* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(s->pixels) + y * s->pitch);
}

// Compares the four channels one by one, alpha included. A channel at 100 against 116 still counts
// as equal, while 100 against 117 differs.
bool Differs(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
        int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(ca - cb) > kChannelThreshold) return true;
    }
    return false;
}

// Differing pixels red over a faded copy of the golden, so the changed places stand out.
Surface DiffImage(SDL_Surface* actual, SDL_Surface* golden, long* differing) {
    // The golden's size drives the loops over both inputs, so the caller must have checked that
    // the sizes match.
    Surface diff(SDL_CreateRGBSurfaceWithFormat(0, golden->w, golden->h, 32, SDL_PIXELFORMAT_ARGB8888),
                 SDL_FreeSurface);
    *differing = 0;
    for (int y = 0; y < golden->h; ++y) {
        uint32_t *a = Row(actual, y), *g = Row(golden, y), *d = Row(diff.get(), y);
        for (int x = 0; x < golden->w; ++x) {
            if (Differs(a[x], g[x])) {
                ++*differing;
                d[x] = 0xFFFF0000u;
                continue;
            }
            uint32_t p = g[x];
            uint32_t l = (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3;
            // Squeezes the brightness into the light range 192 to 255: black becomes 192 and white
            // 192 + 63 = 255, so the red marks stay easy to see.
            uint32_t faded = 192 + l / 4;
            d[x] = 0xFF000000u | (faded << 16) | (faded << 8) | faded;
        }
    }
    return diff;
}

// Keeps only the file name without its extension: "shots/menu.png" with ".diff.png" becomes
// "menu.diff.png" in the working folder.
std::filesystem::path NextToTest(const std::filesystem::path& golden, const char* suffix) {
    return std::filesystem::current_path() / (golden.stem().string() + suffix);
}

// Errors come back through the code instead of exceptions. The copy overwrites the code from
// creating the folder, but without a folder the copy fails too and reports that.
bool CreateGolden(const std::filesystem::path& actual, const std::filesystem::path& golden, std::string* message) {
    std::error_code ec;
    std::filesystem::create_directories(golden.parent_path(), ec);
    std::filesystem::copy_file(actual, golden, ec);
    *message = ec ? "cannot create golden " + golden.string() + ": " + ec.message()
                  : "created golden " + golden.string();
    return !ec;
}

}  // namespace

bool MatchesGolden(const std::filesystem::path& actualPng, const std::filesystem::path& goldenPng, double tolerance,
                   std::string* message) {
    std::string ignored;
    // Lets callers pass null, so the code below can write the message without checking.
    if (!message) message = &ignored;
    if (!std::filesystem::exists(goldenPng)) {
        const char* update = std::getenv("MERGEUP_UPDATE_GOLDENS");
        if (update && std::string(update) == "1") return CreateGolden(actualPng, goldenPng, message);
        *message = "no golden " + goldenPng.string() + "; run the test with MERGEUP_UPDATE_GOLDENS=1 to make it from " +
                   actualPng.string() + " (and look at it)";
        return false;
    }
    Surface actual = LoadArgb(actualPng), golden = LoadArgb(goldenPng);
    // When both files fail to load, the message names the actual one.
    if (!actual || !golden) {
        *message = "cannot read " + (actual ? goldenPng : actualPng).string() + ": " + SDL_GetError();
        return false;
    }
    std::filesystem::path keptActual = NextToTest(goldenPng, ".actual.png");
    std::ostringstream why;
    if (actual->w != golden->w || actual->h != golden->h) {
        IMG_SavePNG(actual.get(), keptActual.c_str());
        why << actualPng << " is " << actual->w << "x" << actual->h << ", golden " << goldenPng << " is " << golden->w
            << "x" << golden->h << "; actual kept as " << keptActual;
        *message = why.str();
        return false;
    }
    long differing = 0;
    Surface diff = DiffImage(actual.get(), golden.get(), &differing);
    // Ten differing pixels in a 100x50 golden give 10 / 5000 = 0.002, which still passes a
    // tolerance of 0.002. Multiplying as double avoids integer overflow on large images.
    double share = static_cast<double>(differing) / (static_cast<double>(golden->w) * golden->h);
    if (share <= tolerance) return true;
    std::filesystem::path keptDiff = NextToTest(goldenPng, ".diff.png");
    IMG_SavePNG(actual.get(), keptActual.c_str());
    IMG_SavePNG(diff.get(), keptDiff.c_str());
    why << differing << " pixels (" << share * 100 << " %, allowed " << tolerance * 100 << " %) of " << actualPng
        << " differ from " << goldenPng << "; see " << keptActual << " and " << keptDiff
        << " (to accept the change, delete the golden and run with MERGEUP_UPDATE_GOLDENS=1)";
    *message = why.str();
    return false;
}

::testing::AssertionResult GoldenMatch(const std::filesystem::path& actualPng, const std::filesystem::path& goldenPng,
                                       double tolerance) {
    std::string message;
    // A success carries text only when the golden was just created; an ordinary match leaves the
    // message empty.
    if (MatchesGolden(actualPng, goldenPng, tolerance, &message)) return ::testing::AssertionSuccess() << message;
    return ::testing::AssertionFailure() << message;
}

}  // namespace testing_support
