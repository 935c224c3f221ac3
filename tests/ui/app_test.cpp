// The root on an app: input reaches it through the app's input, it steps with the app's frames and
// draws through the app's draw hook.
#include "UiTest.h"

#include "support/TestApp.h"

namespace ui_test {
namespace {

using namespace ui;

class AppTest : public UiTest {};

TEST_F(AppTest, AnInstalledRootTakesTheAppsInputFramesAndDrawing) {
    testing_support::TestApp t;
    root->Install(t.app());
    auto box = Box("box", 100, 100, 200, 200);
    root->AddChild(box);
    int clicks = 0;
    box->onClick.Add([&] { ++clicks; });
    t.Tap(150, 150);
    EXPECT_EQ(clicks, 1);

    auto input = std::make_shared<GTextInput>();
    input->SetSize(300, 60);
    input->SetXY(400, 100);
    root->AddChild(input);
    t.Tap(450, 120);
    EXPECT_TRUE(t.app().input().textInputActive());
    t.Tap(10, 1900);
    EXPECT_FALSE(t.app().input().textInputActive());

    ASSERT_TRUE(UIPackage::AddPackage("Sample").GetItem("Blink"));
    GObjectPtr clip = UIPackage::CreateObject("Sample", "Blink");
    root->AddChild(clip);
    t.Seconds(0.3);
    EXPECT_EQ(clip->asMovieClip()->frame(), 1);

    testing_support::TempDir dir("ui-app");
    EXPECT_TRUE(t.app().SaveScreenshot(dir.path() / "shot.png"));
    root->Uninstall();
    t.Tap(150, 150);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ui_test
