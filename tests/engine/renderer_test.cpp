/*
 * Draws with the software renderer and reads the pixels back through a saved PNG, so the checks
 * see what a player would. A test begins a frame, draws, ends the frame and then makes a Pixels;
 * tests on SmallTarget start inside a frame that SetUp has begun. The cache tests mostly count
 * rasterisations through StatsOf, and TextureCacheTest works on the cache template directly. The
 * last part compares a whole scene with a stored picture and then tests that comparison with small
 * pictures of its own.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/render/RendererStats.h"
#include "engine/render/TextureCache.h"
#include "support/Golden.h"
#include "support/TestApp.h"

namespace {

using engine::Color;
using engine::Matrix2D;
using engine::Rect;
using engine::ShapeKind;
using engine::ShapeStyle;
using engine::TextStyle;
using engine::Vector2;

// Built from the source folder, so the tests find their images whatever folder they are started
// in.
std::filesystem::path Data(const std::string& name) {
    return testing_support::SourceDir() / "tests/engine/data" / name;
}

// The target's pixels, read back through SavePNG.
class Pixels {
public:
    // Takes its copy when constructed, so make it after EndFrame; later drawing does not change
    // it. If the PNG cannot be loaded, the surface stays null, the size reads as 0 and At answers
    // with its marker value.
    explicit Pixels(engine::Renderer& r) {
        testing_support::TempDir dir("pixels");
        std::filesystem::path png = dir.path() / "shot.png";
        EXPECT_TRUE(r.SavePNG(png));
        SDL_Surface* loaded = IMG_Load(png.c_str());
        // A PNG may load in several layouts. After the conversion each pixel is one 32-bit word in
        // ARGB order, which At relies on.
        if (loaded) surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
        SDL_FreeSurface(loaded);
    }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    // 0xRRGGBB
    uint32_t At(int x, int y) const {
        // The marker has bits above the low 24 set, and a real pixel is masked to those 24, so an
        // exact comparison with a colour fails for a place outside the picture.
        if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0xDEADBEEF;
        // The pitch is counted in bytes and may include padding, so the row is found on a byte
        // pointer before the cast; the column then counts whole pixels.
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(surface_->pixels) +
                                                      y * surface_->pitch);
        return row[x] & 0xFFFFFF;
    }

private:
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_{nullptr, SDL_FreeSurface};
};

// Channels within a few steps: blending and rounding may differ by one or two.
::testing::AssertionResult Near(uint32_t actual, uint32_t expected, int slack = 3) {
    // Goes through blue, green and red. 0xFF8080 is near 0xFF7F7F, one step off in two channels,
    // but a difference of 4 in a single channel fails at the default slack.
    for (int shift = 0; shift < 24; shift += 8) {
        int a = static_cast<int>((actual >> shift) & 0xFF), e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > slack)
            return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not near 0x" << expected;
    }
    return ::testing::AssertionSuccess();
}

// Collects error lines while alive.
class ErrorLines {
public:
    // The sink points at this object, so the destructor has to take it out. It sets no sink at all
    // rather than an earlier one, so two of these must not overlap.
    ErrorLines() {
        engine::log::SetSink([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error) lines.emplace_back(line);
        });
    }
    ~ErrorLines() { engine::log::SetSink(nullptr); }
    std::vector<std::string> lines;
};

constexpr Color kWhite = Color::White();
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};

// A 100 x 100 design drawn one to one on a white background.
class SmallTarget : public ::testing::Test {
protected:
    // The frame is already open when a test body starts, so the body draws at once and calls
    // EndFrame itself.
    void SetUp() override { r->BeginFrame(kWhite); }
    std::unique_ptr<engine::Renderer> r = engine::MakeSoftwareRenderer({100, 100}, {100, 100});
};

// --- The letterbox fit ---------------------------------------------------------------------------

struct FitCase {
    const char* name;
    Vector2 pixels;
    Rect area;  // the design area in pixels
};

class Letterbox : public ::testing::TestWithParam<FitCase> {};

TEST_P(Letterbox, MapsTheDesignIntoTheCentreAndBackForInput) {
    const FitCase& c = GetParam();
    // The smaller of the two ratios is the scale. For 800 x 1000 they are 800 / 1080 = 0.741 and
    // 1000 / 1920 = 0.521, so the design is 562.5 pixels wide with 118.75 left on each side,
    // rounded to 563 and 119 in the table.
    auto r = engine::MakeSoftwareRenderer({1080, 1920}, c.pixels);
    EXPECT_EQ(r->pixelSize(), c.pixels);
    EXPECT_EQ(r->designSize(), Vector2(1080, 1920));

    Vector2 topLeft = r->PixelToDesign({c.area.x, c.area.y});
    Vector2 bottomRight = r->PixelToDesign({c.area.x + c.area.width, c.area.y + c.area.height});
    // The area is rounded to whole pixels, and at the smaller scales a pixel is almost four design
    // units wide, so the corners match within 2 and not exactly.
    EXPECT_NEAR(topLeft.x, 0, 2);
    EXPECT_NEAR(topLeft.y, 0, 2);
    EXPECT_NEAR(bottomRight.x, 1080, 2);
    EXPECT_NEAR(bottomRight.y, 1920, 2);

    // Blue is the clear colour of the design. The bars must come out black, so neither this colour
    // nor the red shape may reach them.
    r->BeginFrame(kBlue);
    r->DrawShape({-500, -500, 2080, 2920}, {ShapeKind::Rect, kRed});  // overflows the design
    r->EndFrame();
    Pixels px(*r);
    int ax = static_cast<int>(c.area.x), ay = static_cast<int>(c.area.y);
    int aw = static_cast<int>(c.area.width), ah = static_cast<int>(c.area.height);
    EXPECT_EQ(px.At(ax, ay), 0xFF0000u);
    // The last pixel still inside the area; together with the first one it pins down both corners.
    EXPECT_EQ(px.At(ax + aw - 1, ay + ah - 1), 0xFF0000u);
    // Just outside each side of the design: a black bar, where the target has one.
    auto bar = [&](int x, int y) { return x < 0 || y < 0 || x >= px.width() || y >= px.height() || px.At(x, y) == 0; };
    // A place outside the target counts as a bar, so "Exact", which has no room left over, passes
    // on all four sides.
    EXPECT_TRUE(bar(ax - 1, ay + ah / 2)) << "left";
    EXPECT_TRUE(bar(ax + aw / 2, ay - 1)) << "above";
    EXPECT_TRUE(bar(ax + aw, ay + ah / 2)) << "right";
    EXPECT_TRUE(bar(ax + aw / 2, ay + ah)) << "below";
}

INSTANTIATE_TEST_SUITE_P(Windows, Letterbox,
                         ::testing::Values(FitCase{"Exact", {1080, 1920}, {0, 0, 1080, 1920}},
                                           FitCase{"Half", {540, 960}, {0, 0, 540, 960}},
                                           FitCase{"TallPhone", {1080, 2400}, {0, 240, 1080, 1920}},
                                           FitCase{"WidePortrait", {800, 1000}, {119, 0, 563, 1000}},
                                           FitCase{"Landscape", {1920, 1080}, {656, 0, 608, 1080}},
                                           FitCase{"Square", {500, 500}, {109, 0, 281, 500}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LetterboxResize, FollowsTheNewPixelSize) {
    auto r = engine::MakeSoftwareRenderer({1080, 1920}, {540, 960});
    r->SetPixelSize({1920, 1080});
    EXPECT_EQ(r->pixelSize(), Vector2(1920, 1080));
    // The centre of the window must map to the centre of the design, using the new size and not
    // the one the renderer was made with.
    Vector2 centre = r->PixelToDesign({960, 540});
    EXPECT_NEAR(centre.x, 540, 1);
    EXPECT_NEAR(centre.y, 960, 1);
    r->BeginFrame(kWhite);
    r->EndFrame();
    Pixels px(*r);
    EXPECT_EQ(px.width(), 1920);
    // At 1920 x 1080 the design is about 608 pixels wide with a bar of 656 to its left, so x = 10
    // lies in the bar.
    EXPECT_EQ(px.At(10, 540), 0u);
    EXPECT_EQ(px.At(960, 540), 0xFFFFFFu);
}

// --- Clipping ------------------------------------------------------------------------------------

TEST_F(SmallTarget, NestedClipsIntersectAndPopRestores) {
    // A clip is fixed by the transform in force when it is pushed; the later SetTransform calls do
    // not move it.
    r->SetTransform(Matrix2D::Translate(10, 10));
    r->PushClip({0, 0, 60, 60});  // 10..70 in design space
    r->SetTransform(Matrix2D::Translate(40, 40));
    r->PushClip({0, 0, 60, 60});  // 40..100, so 40..70 with the outer clip
    r->SetTransform({});
    r->DrawShape({0, 0, 100, 100}, {ShapeKind::Rect, kRed});
    r->PopClip();
    // Covers the red wherever the outer clip allows, so a pixel that is still red would mean the
    // inner clip had not been popped.
    r->DrawShape({0, 0, 100, 100}, {ShapeKind::Rect, kBlue, 0, Color::Black(), 0});
    r->PopClip();
    r->PopClip();  // one too many: harmless
    // Drawn outside both clips, so it shows only if popping has taken the clipping away
    // altogether.
    r->DrawShape({0, 90, 10, 10}, {ShapeKind::Rect, kGreen});
    r->EndFrame();

    Pixels px(*r);
    EXPECT_EQ(px.At(5, 5), 0xFFFFFFu) << "outside both";
    EXPECT_EQ(px.At(20, 20), 0x0000FFu) << "inside the outer only";
    EXPECT_EQ(px.At(50, 50), 0x0000FFu) << "inside both, drawn over after the pop";
    EXPECT_EQ(px.At(69, 69), 0x0000FFu);
    EXPECT_EQ(px.At(80, 80), 0xFFFFFFu) << "inside the inner only";
    EXPECT_EQ(px.At(5, 95), 0x00FF00u) << "no clip after the last pop";
}

// The companion of the test above, which paints over the inner area: here nothing is popped and
// the red stays visible. The clips meet in 40..70, so 39 and 70 are the first columns outside.
// EndFrame is called with both clips still pushed.
TEST_F(SmallTarget, InnerClipSeenWhileNested) {
    r->PushClip({10, 10, 60, 60});
    r->PushClip({40, 40, 60, 60});
    r->DrawShape({0, 0, 100, 100}, {ShapeKind::Rect, kRed});
    r->EndFrame();
    Pixels px(*r);
    EXPECT_EQ(px.At(50, 50), 0xFF0000u);
    EXPECT_EQ(px.At(39, 50), 0xFFFFFFu);
    EXPECT_EQ(px.At(70, 50), 0xFFFFFFu);
}

TEST_F(SmallTarget, RotatedClipUsesItsBounds) {
    // A 20 x 20 square turned 45 degrees about (50, 50) spans about 36..64.
    r->SetTransform(Matrix2D::Translate(50, 50) * Matrix2D::Rotate(45));
    // Half the diagonal is 10 * 1.414 = 14.1, so the bounds run from 35.9 to 64.1. The pixel (37,
    // 37) is inside them, though the turned square itself does not reach it.
    r->PushClip({-10, -10, 20, 20});
    r->SetTransform({});
    r->DrawShape({0, 0, 100, 100}, {ShapeKind::Rect, kRed});
    r->EndFrame();
    Pixels px(*r);
    EXPECT_EQ(px.At(37, 37), 0xFF0000u) << "a corner of the bounds, outside the square itself";
    EXPECT_EQ(px.At(33, 50), 0xFFFFFFu);
    EXPECT_EQ(px.At(66, 50), 0xFFFFFFu);
}

// --- Shapes --------------------------------------------------------------------------------------

struct ShapeCase {
    const char* name;
    ShapeStyle style;
    std::vector<std::pair<Vector2, uint32_t>> samples;  // pixel -> colour, the shape at (20, 20, 60, 40)
};

// Takes the open 100 x 100 frame from SmallTarget and adds a style with its sample pixels as the
// parameter.
class Shapes : public SmallTarget, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(Shapes, DrawAntialiasedWhereExpected) {
    // Covers columns 20 to 79 and rows 20 to 59, so samples such as (19, 40) and (80, 40) sit just
    // outside an edge.
    r->DrawShape({20, 20, 60, 40}, GetParam().style);
    r->EndFrame();
    Pixels px(*r);
    for (auto [at, colour] : GetParam().samples)
        EXPECT_TRUE(Near(px.At(static_cast<int>(at.x), static_cast<int>(at.y)), colour))
            << "at " << at.x << ", " << at.y;
}

// The samples follow from the geometry. With a radius of 15 the corner circle is centred on (35,
// 35); the middle of pixel (21, 21) is about 19 away, so it stays white. An outline of 4 lies
// inside the edge: x = 21 is blue and x = 18 is white. Red at half alpha over white leaves 255 *
// 0.5, about 0x7F, in green and blue. Keep the samples clear of the antialiased rim, where the
// colour is a mixture.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Shapes,
    ::testing::Values(
        ShapeCase{"Rect", {ShapeKind::Rect, kRed}, {{{50, 40}, 0xFF0000}, {{20, 20}, 0xFF0000}, {{79, 59}, 0xFF0000},
                                                    {{19, 40}, 0xFFFFFF}, {{80, 40}, 0xFFFFFF}, {{50, 60}, 0xFFFFFF}}},
        ShapeCase{"RoundedCornersStayClear",
                  {ShapeKind::RoundedRect, kRed, 0, Color::Black(), 15},
                  {{{50, 40}, 0xFF0000}, {{21, 21}, 0xFFFFFF}, {{78, 58}, 0xFFFFFF}, {{50, 21}, 0xFF0000}}},
        ShapeCase{"Ellipse",
                  {ShapeKind::Ellipse, kBlue},
                  {{{50, 40}, 0x0000FF}, {{22, 40}, 0x0000FF}, {{50, 22}, 0x0000FF}, {{22, 22}, 0xFFFFFF},
                   {{77, 57}, 0xFFFFFF}}},
        ShapeCase{"OutlineInside",
                  {ShapeKind::Rect, kWhite, 4, kBlue},
                  {{{21, 40}, 0x0000FF}, {{50, 58}, 0x0000FF}, {{50, 40}, 0xFFFFFF}, {{18, 40}, 0xFFFFFF}}},
        ShapeCase{"ClearFillKeepsOnlyTheOutline",
                  {ShapeKind::RoundedRect, Color::Clear(), 4, kBlue, 8},
                  {{{50, 21}, 0x0000FF}, {{50, 40}, 0xFFFFFF}}},
        ShapeCase{"ClearFillWithoutOutlineDrawsNothing",
                  {ShapeKind::Ellipse, Color::Clear()},
                  {{{50, 40}, 0xFFFFFF}}},
        ShapeCase{"TranslucentFillBlends",
                  {ShapeKind::Rect, {1, 0, 0, 0.5f}},
                  {{{50, 40}, 0xFF7F7F}}},
        ShapeCase{"TranslucentRoundedBlends",
                  {ShapeKind::RoundedRect, {0, 0, 1, 0.5f}, 0, Color::Black(), 6},
                  {{{50, 40}, 0x7F7FFF}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Rectangles, curved shapes and images are all drawn under both settings, so that none of them can
// miss the alpha or the grey.
TEST_F(SmallTarget, AlphaAndGreyApplyToEveryKindOfDraw) {
    auto image = engine::LoadImage(Data("white.png"));
    ASSERT_TRUE(image);
    r->SetAlpha(0.5f);
    r->DrawShape({0, 0, 20, 20}, {ShapeKind::Rect, kRed});
    r->DrawShape({20, 0, 20, 20}, {ShapeKind::RoundedRect, kRed, 0, Color::Black(), 4});
    // The image is white, so the red tint gives plain red and the same expected values as for the
    // shapes.
    r->DrawImage(image, {40, 0, 20, 20}, kRed);
    r->SetAlpha(1);
    r->SetGrayed(true);
    r->DrawShape({0, 40, 20, 20}, {ShapeKind::Rect, kRed});
    r->DrawShape({20, 40, 20, 20}, {ShapeKind::Ellipse, kRed});
    r->DrawImage(image, {40, 40, 20, 20}, kRed);
    r->SetGrayed(false);
    // The same image and tint as the draw before it, now with grey off: a grey copy kept from that
    // draw must not be used here.
    r->DrawImage(image, {60, 40, 20, 20}, kRed);
    r->EndFrame();

    Pixels px(*r);
    EXPECT_TRUE(Near(px.At(10, 10), 0xFF7F7F)) << "half alpha rect";
    EXPECT_TRUE(Near(px.At(30, 10), 0xFF7F7F)) << "half alpha rounded rect";
    EXPECT_TRUE(Near(px.At(50, 10), 0xFF7F7F)) << "half alpha tinted image";
    // Red counts for 0.299 of the luminance, and 0.299 * 255 is about 76, which is 0x4C.
    EXPECT_TRUE(Near(px.At(10, 50), 0x4C4C4C)) << "grey rect: red's luminance";
    EXPECT_TRUE(Near(px.At(30, 50), 0x4C4C4C)) << "grey ellipse";
    EXPECT_TRUE(Near(px.At(50, 50), 0x4C4C4C)) << "grey tinted image";
    EXPECT_EQ(px.At(70, 50), 0xFF0000u) << "the colour image again after grey";
}

TEST_F(SmallTarget, BeginFrameResetsDrawState) {
    r->SetAlpha(0.2f);
    r->SetGrayed(true);
    r->SetTransform(Matrix2D::Translate(50, 50));
    r->PushClip({0, 0, 10, 10});
    // Begins again without an EndFrame in between. If any of the four settings lived on, the
    // square would be pale, grey, moved to (50, 50) or clipped away, and (5, 5) would not be pure
    // red.
    r->BeginFrame(kWhite);
    r->DrawShape({0, 0, 10, 10}, {ShapeKind::Rect, kRed});
    r->EndFrame();
    EXPECT_EQ(Pixels(*r).At(5, 5), 0xFF0000u);
}

TEST_F(SmallTarget, RotatedShapeTurnsAboutItsCentre) {
    // The right-hand factor acts first: the square turns about the origin, where its centre is,
    // and is then moved to (50, 50).
    r->SetTransform(Matrix2D::Translate(50, 50) * Matrix2D::Rotate(45));
    r->DrawShape({-20, -20, 40, 40}, {ShapeKind::Rect, kRed});
    r->EndFrame();
    Pixels px(*r);
    EXPECT_EQ(px.At(50, 50), 0xFF0000u);
    // Half the diagonal is 28.3, so the top corner reaches y = 21.7, while (32, 32), inside the
    // unturned square, is now outside.
    EXPECT_EQ(px.At(50, 25), 0xFF0000u) << "a turned corner reaches up";
    EXPECT_EQ(px.At(32, 32), 0xFFFFFFu) << "the unturned corner is empty";
}

// --- Images --------------------------------------------------------------------------------------

TEST(Images, NaturalSizes) {
    struct Case {
        const char* file;
        Vector2 size;
    };
    const Case cases[] = {{"badge.svg", {48, 32}}, {"viewbox_only.svg", {30, 60}}, {"halves.png", {8, 4}}};
    for (const Case& c : cases) {
        auto image = engine::LoadImage(Data(c.file));
        ASSERT_TRUE(image) << c.file;
        EXPECT_EQ(image->size(), c.size) << c.file;
        EXPECT_EQ(image->path(), Data(c.file));
    }
}

TEST(Images, UnreadableFileIsNullWithOneErrorNamingIt) {
    for (const char* file : {"missing.svg", "missing.png", "broken.svg", "broken.png", "white.bmp"}) {
        // Made anew for each file, so the count of one belongs to that file alone.
        ErrorLines errors;
        EXPECT_EQ(engine::LoadImage(Data(file)), nullptr) << file;
        // An ASSERT, because the next line reads the first element.
        ASSERT_EQ(errors.lines.size(), 1u) << file;
        EXPECT_NE(errors.lines[0].find(file), std::string::npos) << errors.lines[0];
    }
}

// Where the red and the blue half must end up under one transform.
struct TransformCase {
    const char* name;
    Matrix2D transform;  // applied to the image at (-20, -10, 40, 20) drawn about (50, 50)
    std::vector<std::pair<Vector2, uint32_t>> samples;
};

class ImageTransforms : public SmallTarget, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(ImageTransforms, KeepTheHalvesWhereTheyBelong) {
    auto image = engine::LoadImage(Data("halves.png"));  // red left, blue right
    ASSERT_TRUE(image);
    // The transform of the case acts first, about the centre of the image at the origin; the
    // translation then puts that centre at (50, 50). Untransformed, the image covers 30..70 across
    // and 40..60 down.
    r->SetTransform(Matrix2D::Translate(50, 50) * GetParam().transform);
    r->DrawImage(image, {-20, -10, 40, 20}, kWhite);
    r->EndFrame();
    Pixels px(*r);
    for (auto [at, colour] : GetParam().samples)
        EXPECT_EQ(px.At(static_cast<int>(at.x), static_cast<int>(at.y)), colour) << "at " << at.x << ", " << at.y;
}

// Scaled by 1.5 the image covers 20..80 by 35..65, so (22, 50) is red and (50, 34) still white. A
// quarter turn sends the left end to the top, since y grows downwards: red is at (50, 32), and
// (35, 50) falls outside the new width of 20. In the last case the mirror acts before the turn,
// which swaps the two colours.
INSTANTIATE_TEST_SUITE_P(
    Transforms, ImageTransforms,
    ::testing::Values(
        TransformCase{"Plain", {}, {{{31, 50}, 0xFF0000}, {{68, 50}, 0x0000FF}, {{50, 38}, 0xFFFFFF}}},
        TransformCase{"Scaled", Matrix2D::Scale(1.5f, 1.5f),
                      {{{22, 50}, 0xFF0000}, {{77, 50}, 0x0000FF}, {{50, 34}, 0xFFFFFF}}},
        TransformCase{"MirroredX", Matrix2D::Scale(-1, 1), {{{31, 50}, 0x0000FF}, {{68, 50}, 0xFF0000}}},
        TransformCase{"MirroredY", Matrix2D::Scale(1, -1), {{{31, 50}, 0xFF0000}, {{68, 50}, 0x0000FF}}},
        TransformCase{"HalfTurn", Matrix2D::Rotate(180), {{{31, 50}, 0x0000FF}, {{68, 50}, 0xFF0000}}},
        TransformCase{"QuarterTurn", Matrix2D::Rotate(90),
                      {{{50, 32}, 0xFF0000}, {{50, 67}, 0x0000FF}, {{35, 50}, 0xFFFFFF}, {{65, 50}, 0xFFFFFF}}},
        TransformCase{"QuarterTurnMirrored", Matrix2D::Rotate(90) * Matrix2D::Scale(-1, 1),
                      {{{50, 32}, 0x0000FF}, {{50, 67}, 0xFF0000}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmallTarget, ImageTintMultiplies) {
    auto image = engine::LoadImage(Data("halves.png"));
    ASSERT_TRUE(image);
    // A tint with zero alpha must leave the background untouched, though its colour is white.
    r->DrawImage(image, {0, 0, 80, 40}, {1, 1, 1, 0});  // clear tint: nothing
    // The tint halves red only: the red half becomes 0x80 and the blue half, which has no red in
    // it, stays exact.
    r->DrawImage(image, {0, 50, 80, 40}, {0.5f, 1, 1, 1});
    r->EndFrame();
    Pixels px(*r);
    EXPECT_EQ(px.At(20, 20), 0xFFFFFFu);
    EXPECT_TRUE(Near(px.At(20, 70), 0x800000));
    EXPECT_EQ(px.At(60, 70), 0x0000FFu);
}

TEST_F(SmallTarget, SvgIsDrawnStretchedToTheRectangle) {
    auto badge = engine::LoadImage(Data("badge.svg"));
    ASSERT_TRUE(badge);
    // The badge is 48 x 32 by nature. Fitted into 100 x 30 with its proportions kept it would be
    // 45 wide, and the samples at x = 10 and x = 90 would be white.
    r->DrawImage(badge, {0, 0, 100, 30}, kWhite);
    r->EndFrame();
    Pixels px(*r);
    EXPECT_TRUE(Near(px.At(50, 15), 0xFFD54F)) << "the circle at the centre";
    EXPECT_TRUE(Near(px.At(10, 15), 0x2E7D32)) << "the badge stretched to the left edge";
    EXPECT_TRUE(Near(px.At(90, 15), 0x2E7D32));
    EXPECT_EQ(px.At(50, 35), 0xFFFFFFu);
}

// --- Caches --------------------------------------------------------------------------------------

TEST(Caches, UnchangedDrawsRasteriseOnce) {
    auto r = engine::MakeSoftwareRenderer({1080, 1920}, {540, 960});
    auto badge = engine::LoadImage(Data("badge.svg"));
    ASSERT_TRUE(badge);
    TextStyle style{"", 40, kRed};
    // Three frames draw the badge and the text six times each and the shape three times, yet one
    // rasterisation of each is expected: tint, alpha and position must not count as a new picture.
    for (int frame = 0; frame < 3; ++frame) {
        r->BeginFrame(kWhite);
        r->DrawImage(badge, {100, 100, 200, 120}, kWhite);
        r->DrawImage(badge, {400, 100, 200, 120}, kBlue);  // a tint is no new rasterisation
        r->SetAlpha(0.5f);
        r->DrawShape({100, 400, 300, 100}, {ShapeKind::RoundedRect, kRed, 2, kBlue, 20});
        r->DrawText("Score 120", {100, 600}, style);
        r->SetAlpha(1);
        r->DrawText("Score 120", {500, 600}, style);
        r->EndFrame();
    }
    auto stats = engine::StatsOf(*r);
    EXPECT_EQ(stats.imageRasters, 1);
    EXPECT_EQ(stats.shapeRasters, 1);
    EXPECT_EQ(stats.textRasters, 1);
    // One texture each for the badge, the shape and the text.
    EXPECT_EQ(stats.textures, 3u);
}

TEST(Caches, AnimatedSizesShareSteppedRasterisations) {
    auto r = engine::MakeSoftwareRenderer({1080, 1920}, {1080, 1920});
    auto badge = engine::LoadImage(Data("badge.svg"));
    ASSERT_TRUE(badge);
    auto frame = [&](float w) {
        r->BeginFrame(kWhite);
        r->DrawImage(badge, {100, 100, w, w / 2}, kWhite);
        r->EndFrame();
    };
    // The loop runs 101 frames. From 200 to 300 is a factor of 1.5, and ln 1.5 / ln 1.04 is about
    // 10, so some ten or eleven steps are made; the limits below leave a little room on both
    // sides.
    for (int i = 0; i <= 100; ++i) frame(200 + static_cast<float>(i));  // grows by a pixel a frame
    int animated = engine::StatsOf(*r).imageRasters;
    EXPECT_LT(animated, 15) << "one per step of about 4 % over 200..300, not one per frame";
    EXPECT_GE(animated, 8);

    // The loop ended at 300, so these frames repeat that size. A size that has stopped changing is
    // made once at its exact measure in place of the step, and the third frame then finds it
    // ready.
    frame(300);
    frame(300);
    EXPECT_EQ(engine::StatsOf(*r).imageRasters, animated + 1) << "the size it rests at is made exactly once";
    frame(300);
    EXPECT_EQ(engine::StatsOf(*r).imageRasters, animated + 1);
}

TEST(Caches, ChangingTextOfASteadySizeIsMadeAtItsExactSize) {
    auto r = engine::MakeSoftwareRenderer({1080, 1920}, {1080, 1920});
    TextStyle style{"", 44, kRed};  // 44 px lies between two steps
    auto frame = [&](int score) {
        r->BeginFrame(kWhite);
        r->DrawText("Score " + std::to_string(score), {100, 100}, style);
        r->EndFrame();
    };
    // Each score is a new string, so twenty rasterisations are the least possible. If a new string
    // began at a stepped size, the repeated frame after the loop would add one more for the exact
    // size.
    for (int score = 1; score <= 20; ++score) frame(score);  // a counter running up
    EXPECT_EQ(engine::StatsOf(*r).textRasters, 20);
    frame(20);
    EXPECT_EQ(engine::StatsOf(*r).textRasters, 20) << "the last count was already made at 44 px";
}

TEST(Caches, ResizeRasterisesAgainAtTheNewScale) {
    auto r = engine::MakeSoftwareRenderer({100, 100}, {100, 100});
    auto badge = engine::LoadImage(Data("badge.svg"));
    ASSERT_TRUE(badge);
    auto draw = [&] {
        r->BeginFrame(kWhite);
        r->DrawImage(badge, {0, 0, 100, 30}, kWhite);
        r->EndFrame();
    };
    draw();
    // The scale doubles, so the same design rectangle now needs 200 x 60 pixels. The cached 100 x
    // 30 picture must not be stretched to fill it, hence a second rasterisation.
    r->SetPixelSize({200, 200});
    draw();
    EXPECT_EQ(engine::StatsOf(*r).imageRasters, 2);
    Pixels px(*r);
    // The sample points of the stretched badge at scale 1, (50, 15) and (10, 15), doubled.
    EXPECT_TRUE(Near(px.At(100, 30), 0xFFD54F));
    EXPECT_TRUE(Near(px.At(20, 30), 0x2E7D32));
}

// What the screen stopped drawing goes after a while; what lies under the layer stays, though only
// the layer is copied.
TEST(Caches, TheRendererDropsWhatItStoppedDrawingButNotWhatItsLayerHolds) {
    auto r = engine::MakeSoftwareRenderer({100, 100}, {100, 100});
    auto badge = engine::LoadImage(Data("badge.svg"));
    ASSERT_TRUE(badge);
    const ShapeStyle dot{ShapeKind::Ellipse, kRed};
    r->BeginFrame(kWhite);
    ASSERT_TRUE(r->BeginLayer());
    // Drawn into the layer alone. The frames below copy the layer and do not draw the badge again,
    // so its texture is kept for the sake of the layer and not through use.
    r->DrawImage(badge, {0, 0, 50, 30}, kWhite);
    r->EndLayer();
    ASSERT_TRUE(r->DrawLayer());
    r->DrawShape({60, 60, 20, 20}, dot);  // shown once
    r->EndFrame();
    // Long enough for the dot to fall out of use; the text is drawn in each frame and so stays.
    for (int frame = 0; frame < 200; ++frame) {
        r->BeginFrame(kWhite);
        ASSERT_TRUE(r->DrawLayer());
        r->DrawText("on", {10, 60}, TextStyle{"", 20, kBlue});
        r->EndFrame();
    }
    EXPECT_EQ(engine::StatsOf(*r).textures, 2u) << "the layer's picture and the text drawn every frame";
    // Counted just before the dot returns, so the difference is the dot alone.
    const int shapes = engine::StatsOf(*r).shapeRasters;
    r->BeginFrame(kWhite);
    r->DrawShape({60, 60, 20, 20}, dot);
    r->EndFrame();
    EXPECT_EQ(engine::StatsOf(*r).shapeRasters, shapes + 1) << "the dot was dropped, so it is made again";
}

// A texture cache over a small software target, its keys plain numbers.
class TextureCacheTest : public ::testing::Test {
protected:
    // A key needs equality and a Hash(). The id serves as its own hash, so different ids do not
    // collide in full.
    struct Key {
        int id = 0;
        bool operator==(const Key&) const = default;
        std::size_t Hash() const { return static_cast<std::size_t>(id); }
    };
    void SetUp() override {
        // Nothing is drawn on this small surface; it is there because SDL needs a renderer to make
        // textures.
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888);
        sdl_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_TRUE(sdl_);
    }
    void TearDown() override {
        // The renderer draws on the surface, so it goes first. The caches are locals of the test
        // bodies and are gone before this runs.
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(target_);
    }
    // A side x side texture under `id`.
    void Add(engine::TextureCache<Key>& cache, int id, int side = 10) {
        // Four bytes a pixel, so the default side of 10 makes 400 bytes, the unit in which the
        // budget below is reckoned.
        cache.Add({id}, SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side), side, side);
    }

private:
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
};

TEST_F(TextureCacheTest, OverTheBudgetTheLeastRecentlyUsedGo) {
    // The arguments are the budget in bytes and the number of unused frames an entry may last. No
    // frame ends in this test, so the budget alone decides.
    engine::TextureCache<Key> cache(3 * 400, 1000);  // three 10 x 10 textures
    Add(cache, 1);
    Add(cache, 2);
    Add(cache, 3);
    // Finding an entry counts as using it, so 2 is now the oldest and has to go when 4 comes in.
    EXPECT_TRUE(cache.Find({1}));  // now the most recent
    Add(cache, 4);
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.bytes(), 1200u);
    EXPECT_FALSE(cache.Find({2}));
    EXPECT_TRUE(cache.Find({1}) && cache.Find({3}) && cache.Find({4}));
    // 40 * 40 * 4 = 6400 bytes against a budget of 1200: the other three go and the new one stays,
    // since dropping it too would leave nothing to draw.
    Add(cache, 5, 40);
    EXPECT_EQ(cache.size(), 1u) << "an entry alone over the budget stays";
    EXPECT_TRUE(cache.Find({5}));
}

TEST_F(TextureCacheTest, WhatNoFrameUsedLatelyGoesUnlessTheLayerHoldsIt) {
    // A megabyte is far more than three small textures need, so here entries go by age alone,
    // after more than three unused frames.
    engine::TextureCache<Key> cache(1 << 20, 3);
    cache.BeginLayer();
    // Added between BeginLayer and EndLayer, which ties the entry to the layer. It lasts the ten
    // frames without being looked up.
    Add(cache, 1);  // under the layer: copied with it, not drawn again
    cache.EndLayer();
    Add(cache, 2);  // drawn every frame
    Add(cache, 3);  // shown once
    for (int frame = 0; frame < 10; ++frame) {
        // The lookup keeps 2 fresh; 3 is not touched and passes the limit within the loop.
        EXPECT_TRUE(cache.Find({2}));
        cache.EndFrame();
    }
    EXPECT_FALSE(cache.Find({3})) << "unused for more frames than the limit";
    EXPECT_TRUE(cache.Find({1}));
    EXPECT_EQ(cache.size(), 2u);
    // An empty layer replaces the old one and lets go of 1. Nothing is looked up in the next ten
    // frames, so both remaining entries go.
    cache.BeginLayer();  // a new layer without it
    cache.EndLayer();
    for (int frame = 0; frame < 10; ++frame) cache.EndFrame();
    EXPECT_EQ(cache.size(), 0u);
}

TEST(Caches, OffscreenDrawsRasteriseNothing) {
    auto r = engine::MakeSoftwareRenderer({100, 100}, {100, 100});
    auto badge = engine::LoadImage(Data("badge.svg"));
    r->BeginFrame(kWhite);
    // Starts at x = 200, beyond a target 100 wide.
    r->DrawImage(badge, {200, 0, 50, 50}, kWhite);
    r->PushClip({0, 0, 10, 10});
    // Inside the target but outside the clip of 0..10, so the clip has to be considered before the
    // shape is rasterised.
    r->DrawShape({50, 50, 20, 20}, {ShapeKind::Ellipse, kRed});
    r->EndFrame();
    auto stats = engine::StatsOf(*r);
    EXPECT_EQ(stats.imageRasters, 0);
    EXPECT_EQ(stats.shapeRasters, 0);
}

// --- Text ----------------------------------------------------------------------------------------

TEST_F(SmallTarget, TextIsDrawnInsideItsMeasuredBox) {
    TextStyle style{"", 20, kBlue};
    // Latin and Chinese in one string, so the box has to hold glyphs of both.
    auto m = r->MeasureText("Hi 好", style);
    ASSERT_GT(m.width, 20);
    ASSERT_GT(m.lineHeight, 15);
    r->DrawText("Hi 好", {10, 30}, style);
    r->EndFrame();
    Pixels px(*r);
    int inked = 0, outside = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            // The ground is white, so any other colour is ink. The box is allowed one extra pixel
            // on the right and below for antialiased edges.
            if (px.At(x, y) == 0xFFFFFFu) continue;
            bool inside = x >= 10 && x <= 10 + m.width + 1 && y >= 30 && y <= 30 + m.lineHeight + 1;
            (inside ? inked : outside)++;
        }
    EXPECT_GT(inked, 40);
    EXPECT_EQ(outside, 0);
}

TEST(Text, MetricsDoNotDependOnTheWindow) {
    // The scales are 0.25 and 1. Measures are in design units and compared exactly, so a layout
    // built on them does not shift when the window is resized.
    auto small = engine::MakeSoftwareRenderer({1080, 1920}, {270, 480});
    auto large = engine::MakeSoftwareRenderer({1080, 1920}, {1080, 1920});
    TextStyle style{"", 48, kRed};
    auto a = small->MeasureText("Coins 1,250 金币", style);
    auto b = large->MeasureText("Coins 1,250 金币", style);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.lineHeight, b.lineHeight);
    EXPECT_EQ(a.ascent, b.ascent);
    EXPECT_GT(a.ascent, 30);
    EXPECT_LT(a.ascent, a.lineHeight);
}

TEST(Text, WidthFollowsTextSizeAndBoldness) {
    auto r = engine::MakeSoftwareRenderer({1080, 1920}, {540, 960});
    TextStyle style{"", 40, kRed};
    float one = r->MeasureText("W", style).width;
    float three = r->MeasureText("WWW", style).width;
    // Widths add up within rounding: three letters against three times one.
    EXPECT_NEAR(three, 3 * one, 2);
    EXPECT_EQ(r->MeasureText("", style).width, 0);
    style.size = 80;
    EXPECT_NEAR(r->MeasureText("WWW", style).width, 2 * three, 4);
    style.bold = true;
    // `three` was measured at size 40 and the style is now 80, so twice that width is the plain
    // measure which bold must exceed.
    EXPECT_GT(r->MeasureText("WWW", style).width, 2 * three);
}

TEST(Text, ChineseGlyphsComeFromTheDefaultFont) {
    auto r = engine::MakeSoftwareRenderer({1080, 1920}, {540, 960});
    TextStyle style{"", 40, kRed};
    // CJK glyphs are square: a full em each, unlike a missing-glyph box.
    EXPECT_NEAR(r->MeasureText("金币金币", style).width, 160, 8);
}

TEST(Text, UnknownFamilyFallsBackWithOneError) {
    auto r = engine::MakeSoftwareRenderer({1080, 1920}, {540, 960});
    ErrorLines errors;
    TextStyle fallback{"No Such Family Anywhere", 40, kRed};
    // The family is looked up here and again by DrawText, yet one error line is expected for both.
    float width = r->MeasureText("Hello 你好", fallback).width;
    r->BeginFrame(kWhite);
    r->DrawText("Hello 你好", {0, 0}, fallback);
    r->EndFrame();
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("No Such Family Anywhere"), std::string::npos);
    // The unknown name must measure exactly like the empty one, which stands for the default font.
    EXPECT_EQ(width, r->MeasureText("Hello 你好", TextStyle{"", 40, kRed}).width);
    EXPECT_EQ(engine::StatsOf(*r).textRasters, 1);
}

TEST(Text, NamedFamilyIsUsed) {
    auto r = engine::MakeSoftwareRenderer({1080, 1920}, {540, 960});
    ErrorLines errors;
    TextStyle mono{"DejaVu Sans Mono", 40, kRed};
    // In a monospaced font i and M are equally wide. A silent fallback to a proportional font
    // would break the equality, and a reported one would fail the check on `errors`.
    EXPECT_EQ(r->MeasureText("iiii", mono).width, r->MeasureText("MMMM", mono).width);
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(SmallTarget, OutlineSurroundsTheTextWithoutMovingIt) {
    TextStyle plain{"", 40, kWhite};
    TextStyle outlined = plain;
    outlined.outline = 3;
    outlined.outlineColor = kBlue;
    // The outline adds nothing to the measured width, so text keeps its place when an outline is
    // switched on.
    EXPECT_EQ(r->MeasureText("I", plain).width, r->MeasureText("I", outlined).width);
    r->DrawText("I", {40, 20}, outlined);
    r->EndFrame();
    Pixels px(*r);
    int blue = 0, white = 0;
    for (int y = 15; y < 75; ++y)
        for (int x = 30; x < 70; ++x) {
            uint32_t p = px.At(x, y);
            // A slack of 8 counts nearly pure pixels and leaves out the antialiased mixtures of
            // blue and white.
            blue += Near(p, 0x0000FF, 8) ? 1 : 0;
            white += Near(p, 0xFFFFFF, 8) ? 1 : 0;
        }
    EXPECT_GT(blue, 60) << "outline pixels";
    // The fill is white on white, so only the outline shows; it must frame the stroke of the I.
    EXPECT_GT(white, 100);
}

TEST(CallersRenderer, IsDrawnIntoAndLeftToTheCaller) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 50, 50, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(sdl);
    {
        // The design is twice the size of the target, so the square of 50 covers 25 pixels: (12,
        // 12) is its middle and (40, 40) is bare ground.
        auto r = engine::MakeSdlRenderer(sdl, {100, 100}, {50, 50});
        r->BeginFrame(kWhite);
        r->DrawShape({0, 0, 50, 50}, {ShapeKind::RoundedRect, kRed, 0, Color::Black(), 10});
        r->EndFrame();
        Pixels px(*r);
        EXPECT_EQ(px.At(12, 12), 0xFF0000u);
        EXPECT_EQ(px.At(40, 40), 0xFFFFFFu);
    }
    // Still the caller's: it can draw on after ours is gone.
    EXPECT_EQ(SDL_SetRenderDrawColor(sdl, 0, 0, 255, 255), 0);
    EXPECT_EQ(SDL_RenderClear(sdl), 0);
    // SDL may hold drawing commands back in a batch; without the flush the surface could still
    // show the old pixels.
    SDL_RenderFlush(sdl);
    EXPECT_EQ(static_cast<uint32_t*>(surface->pixels)[0] & 0xFFFFFF, 0x0000FFu);
    // The renderer uses the surface, so it has to be destroyed first.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

// --- SavePNG and the golden scene ----------------------------------------------------------------

// The command tells the player in its own "mergeup:" line, so the renderer only answers.
TEST(SavePng, FailsForAnUnwritablePlaceAndLeavesTheLineToItsCaller) {
    auto r = engine::MakeSoftwareRenderer({100, 100}, {100, 100});
    ErrorLines errors;
    EXPECT_FALSE(r->SavePNG("/nonexistent-folder/x.png"));
    EXPECT_TRUE(errors.lines.empty());
}

TEST(Golden, ComposedScene) {
    // A quarter of the design size, which keeps the stored picture small while the coordinates
    // below stay in design units.
    auto r = engine::MakeSoftwareRenderer({1080, 1920}, {270, 480});
    auto badge = engine::LoadImage(Data("badge.svg"));
    auto halves = engine::LoadImage(Data("halves.png"));
    ASSERT_TRUE(badge && halves);
    r->BeginFrame(*Color::FromHex("#FFF4E0"));
    r->DrawShape({60, 120, 960, 360}, {ShapeKind::RoundedRect, *Color::FromHex("#F2B179"), 12,
                                       *Color::FromHex("#5A3E2B"), 60});
    TextStyle title{"", 120, *Color::FromHex("#5A3E2B"), true, 6, kWhite};
    // Measured first so that the title can be centred on (540, 300): half its width and half its
    // line height are taken off.
    auto m = r->MeasureText("Mergeup 合成", title);
    r->DrawText("Mergeup 合成", {540 - m.width / 2, 300 - m.lineHeight / 2}, title);
    r->DrawImage(badge, {140, 640, 360, 240}, kWhite);
    r->DrawImage(badge, {580, 640, 360, 240}, *Color::FromHex("#90CAF9"));
    // The rounded square is drawn about the origin, so it turns about its own centre at (540,
    // 1200). The identity set after it keeps the turn from the later draws.
    r->SetTransform(Matrix2D::Translate(540, 1200) * Matrix2D::Rotate(30));
    r->DrawShape({-150, -150, 300, 300}, {ShapeKind::RoundedRect, *Color::FromHex("#F67C5F"), 0, kWhite, 40});
    r->SetTransform({});
    r->DrawShape({100, 1500, 240, 240}, {ShapeKind::Ellipse, *Color::FromHex("#EDCF72"), 8, kWhite});
    r->SetAlpha(0.5f);
    r->DrawShape({420, 1500, 240, 240}, {ShapeKind::Rect, kBlue});
    r->SetAlpha(1);
    r->SetGrayed(true);
    r->DrawImage(halves, {740, 1500, 240, 120}, kWhite);
    r->DrawText("灰色 Grey", {740, 1640}, TextStyle{"", 56, kRed});
    r->SetGrayed(false);
    r->EndFrame();
    // Written to the current folder and not a temporary one, so the picture is still there to look
    // at after a failure.
    std::filesystem::path actual = std::filesystem::current_path() / "renderer_scene.png";
    ASSERT_TRUE(r->SavePNG(actual));
    EXPECT_TRUE(
        testing_support::GoldenMatch(actual, testing_support::SourceDir() / "tests/engine/golden/renderer_scene.png"));
}

// --- The golden comparison itself -----------------------------------------------------------------

class GoldenFiles : public ::testing::Test {
protected:
    // Paints a 4 x 4 square in one corner of a white picture: 16 of 40 * 40 = 1600 pixels, so two
    // fills that differ clearly make pictures 1 % apart.
    std::filesystem::path Write(const std::string& name, Color fill, Vector2 size = {40, 40}) {
        auto r = engine::MakeSoftwareRenderer(size, size);
        r->BeginFrame(kWhite);
        r->DrawShape({0, 0, 4, 4}, {ShapeKind::Rect, fill});
        r->EndFrame();
        std::filesystem::path file = dir.path() / name;
        EXPECT_TRUE(r->SavePNG(file));
        return file;
    }
    testing_support::TempDir dir{"golden"};
};

TEST_F(GoldenFiles, SmallDifferencesPassLargerOnesFailWithArtefacts) {
    auto golden = Write("same_golden.png", kRed);
    std::string message;
    EXPECT_TRUE(testing_support::MatchesGolden(Write("a.png", kRed), golden, 0.002, &message)) << message;
    // 0.97 * 255 is about 247, eight steps below full red, which a channel may be off without the
    // pixel counting as different.
    EXPECT_TRUE(testing_support::MatchesGolden(Write("b.png", {0.97f, 0, 0, 1}), golden, 0.002, &message))
        << "within the channel threshold: " << message;
    // 16 of 1600 pixels differ: 1 %.
    EXPECT_TRUE(testing_support::MatchesGolden(Write("c.png", kBlue), golden, 0.011, &message)) << message;
    // The same 1 % that passes at 0.011 must fail at 0.009, so the share allowed is really what
    // decides.
    EXPECT_FALSE(testing_support::MatchesGolden(Write("d.png", kBlue), golden, 0.009, &message));
    EXPECT_NE(message.find("16 pixels"), std::string::npos) << message;
    // The pictures for a failure go to the current folder under the stem of the golden file. They
    // are removed again below, so the test leaves no litter.
    EXPECT_TRUE(std::filesystem::exists("same_golden.actual.png"));
    EXPECT_TRUE(std::filesystem::exists("same_golden.diff.png"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "same_golden.actual.png")) << "never beside the golden";
    std::filesystem::remove("same_golden.actual.png");
    std::filesystem::remove("same_golden.diff.png");
    // One row more fails even with half of the pixels allowed to differ.
    EXPECT_FALSE(testing_support::MatchesGolden(Write("e.png", kRed, {40, 41}), golden, 0.5, &message))
        << "sizes must agree";
    std::filesystem::remove("same_golden.actual.png");
}

TEST_F(GoldenFiles, MissingGoldenFailsUnlessAskedToCreateIt) {
    auto actual = Write("actual.png", kRed);
    // The folder "new" does not exist yet, so creating the golden has to create the folder as
    // well.
    auto golden = dir.path() / "new/golden.png";
    const char* before = std::getenv("MERGEUP_UPDATE_GOLDENS");
    // Copied, because the pointer from getenv may no longer be valid once the environment is
    // changed. Afterwards `before` only tells whether the variable was set.
    std::string saved = before ? before : "";
    // A run started with the variable set would otherwise create the file at once and spoil the
    // first check.
    unsetenv("MERGEUP_UPDATE_GOLDENS");
    std::string message;
    EXPECT_FALSE(testing_support::MatchesGolden(actual, golden, 0.002, &message));
    EXPECT_NE(message.find("MERGEUP_UPDATE_GOLDENS=1"), std::string::npos) << message;
    EXPECT_FALSE(std::filesystem::exists(golden));

    setenv("MERGEUP_UPDATE_GOLDENS", "1", 1);
    EXPECT_TRUE(testing_support::MatchesGolden(actual, golden, 0.002, &message)) << message;
    EXPECT_TRUE(std::filesystem::exists(golden));
    unsetenv("MERGEUP_UPDATE_GOLDENS");
    // With the variable gone again the golden just made must match as an ordinary file.
    EXPECT_TRUE(testing_support::GoldenMatch(actual, golden));
    // Puts the caller's value back for the tests that follow; if there was none, the unset above
    // has already restored that state.
    if (before) setenv("MERGEUP_UPDATE_GOLDENS", saved.c_str(), 1);
}

}  // namespace
