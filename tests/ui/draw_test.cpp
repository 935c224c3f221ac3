// Drawing: the sample screen, with every kind of object, renders as its golden image; a frame of
// unchanged objects rasterises nothing again.
#include "UiTest.h"

#include "engine/Renderer.h"
#include "engine/render/RendererStats.h"
#include "support/Golden.h"

namespace ui_test {
namespace {

using namespace ui;

class DrawTest : public UiTest {
protected:
    // Draws one frame on a renderer of its own, so nothing rasterised earlier is reused. The
    // design size stays the same; pixels sets only the output resolution.
    std::unique_ptr<engine::Renderer> Render(Vector2 pixels) {
        auto renderer = engine::MakeSoftwareRenderer({1080, 1920}, pixels);
        renderer->BeginFrame(Color::Black());
        root->Draw(*renderer);
        renderer->EndFrame();
        return renderer;
    }
};

TEST_F(DrawTest, TheSampleScreenRendersAsItsGolden) {
    GComponentPtr main = Main();
    main->GetChild("input")->asTextInput()->SetText("MERGE");
    main->GetChildByPath("badge.title")->asTextField()->SetVar("count", "42").FlushVars();
    main->GetChild("list")->asList()->scrollPane()->SetPosY(40);
    // Half the design size each way: 1080 x 1920 becomes 540 x 960.
    auto renderer = Render({540, 960});
    // Stops the test if the file is not written, as there would be nothing to compare.
    ASSERT_TRUE(renderer->SavePNG("ui_sample.png"));
    EXPECT_TRUE(testing_support::GoldenMatch("ui_sample.png", DataDir() / "ui_sample.png"));
}

TEST_F(DrawTest, UnchangedFramesRasteriseNothingNew) {
    Main();
    auto renderer = engine::MakeSoftwareRenderer({1080, 1920}, {540, 960});
    // The same renderer draws these two frames and the third, since it keeps what it has
    // rasterised; the counts after the second are the baseline.
    for (int frame = 0; frame < 2; ++frame) {
        renderer->BeginFrame(Color::Black());
        root->Draw(*renderer);
        renderer->EndFrame();
    }
    engine::RendererStats first = engine::StatsOf(*renderer);
    renderer->BeginFrame(Color::Black());
    root->Draw(*renderer);
    renderer->EndFrame();
    engine::RendererStats second = engine::StatsOf(*renderer);
    EXPECT_EQ(second.imageRasters, first.imageRasters);
    EXPECT_EQ(second.shapeRasters, first.shapeRasters);
    EXPECT_EQ(second.textRasters, first.textRasters);
}

}  // namespace
}  // namespace ui_test
