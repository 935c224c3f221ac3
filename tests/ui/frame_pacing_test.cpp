// Frames on an app are drawn only when they change: a screen that holds still draws nothing and
// lets the loop sleep, a tween draws every frame at the frame rate, a drawing whose size was
// changing is drawn once more when it stops, at its exact size, and frames drawn over the kept
// layer of what holds still look as frames drawn whole.
#include "UiTest.h"

#include <fstream>
#include <iterator>
#include <string>

#include "engine/Renderer.h"
#include "support/TestApp.h"

namespace ui_test {
namespace {

using namespace ui;

class FramePacingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        testing_support::TestAppOptions options;
        options.boot = tween::Package::Install;
        t = std::make_unique<testing_support::TestApp>(options);
        root->Install(t->app());
    }
    void TearDown() override {
        root->Uninstall();
        t.reset();
        UiTest::TearDown();
    }
    // Steps `count` frames, each drawn only when it changed; returns how many were drawn.
    int Frames(int count) {
        int drawn = 0;
        for (int i = 0; i < count; ++i) {
            t->Frames(1);
            drawn += t->app().DrawChanges(*target) ? 1 : 0;
        }
        return drawn;
    }

    // The target's pixels as a PNG file's bytes.
    static std::string Pixels(engine::Renderer& renderer, const std::filesystem::path& file) {
        EXPECT_TRUE(renderer.SavePNG(file));
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The screen as a fresh target draws it whole.
    std::string Fresh() {
        auto fresh = engine::MakeSoftwareRenderer({1080, 1920}, {540, 960});
        t->app().Draw(*fresh);
        return Pixels(*fresh, dir.path() / "fresh.png");
    }

    testing_support::TempDir dir{"frame-pacing"};
    std::unique_ptr<testing_support::TestApp> t;
    std::unique_ptr<engine::Renderer> target = engine::MakeSoftwareRenderer({1080, 1920}, {540, 960});
};

TEST_F(FramePacingTest, AStillScreenDrawsNothingAndATweenDrawsEveryFrame) {
    auto box = Box("box", 100, 100, 200, 200);
    root->AddChild(box);
    EXPECT_EQ(Frames(1), 1);
    EXPECT_EQ(Frames(120), 0);
    EXPECT_EQ(t->app().NextWait(), engine::App::kIdleWait);

    box->TweenMove({700, 900}, 1.0f);
    EXPECT_EQ(Frames(60), 60);
    EXPECT_EQ(t->app().NextWait(), engine::App::kFramePeriod);
    Frames(2);  // the tween's last step and the frame after it
    EXPECT_EQ(Frames(120), 0);
    EXPECT_EQ(t->app().NextWait(), engine::App::kIdleWait);

    // A new object on a still screen, or a change of the target's size, is drawn at once.
    root->AddChild(Box("other", 500, 500, 50, 50));
    EXPECT_EQ(Frames(2), 1);
    target->SetPixelSize({1080, 1920});
    EXPECT_EQ(Frames(2), 1);
}

TEST_F(FramePacingTest, AShapeThatStopsGrowingIsDrawnOnceMoreAtItsExactSize) {
    auto dot = std::make_shared<GGraph>();
    dot->DrawEllipse(200, 200, Color::White());
    root->AddChild(dot);
    Frames(1);
    dot->SetScale(1.5f, 1.5f);
    Frames(1);
    dot->SetScale(2.5f, 2.5f);  // still growing: drawn from a step
    EXPECT_EQ(Frames(1), 1);
    EXPECT_TRUE(target->provisional());
    EXPECT_EQ(Frames(5), 1);
    EXPECT_FALSE(target->provisional());
    EXPECT_EQ(Frames(60), 0);
    // What stays on screen is what a fresh renderer draws of the still screen.
    EXPECT_EQ(Pixels(*target, dir.path() / "shown.png"), Fresh());
}

TEST_F(FramePacingTest, FramesDrawnOverTheKeptLayerLookAsFramesDrawnWhole) {
    for (int i = 0; i < 40; ++i) {  // a still background of many draws, a dimmed and clipped part included
        auto cell = Box("cell" + std::to_string(i), 40 + static_cast<float>(i % 5) * 200,
                        300 + static_cast<float>(i / 5) * 180, 180, 160);
        cell->SetAlpha(i % 3 == 0 ? 0.5f : 1.f);
        root->AddChild(cell);
    }
    auto mover = std::make_shared<GGraph>();
    mover->DrawEllipse(120, 120, Color{0.9f, 0.3f, 0.2f, 0.8f});
    root->AddChild(mover);
    mover->TweenMove({900, 1700}, 0.5f);
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_EQ(Frames(1), 1);
        if (frame % 10 == 9) {
            EXPECT_EQ(Pixels(*target, dir.path() / "shown.png"), Fresh()) << "frame " << frame;
        }
    }
}

}  // namespace
}  // namespace ui_test
