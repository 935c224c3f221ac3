/*
 * Checks two ways of fitting a camera to the screen: an orthographic size set as soon as its
 * component is added, and a field of view scaled once a frame has run. The tests set the screen
 * size before building the camera, because the expected values follow from the shape in force at
 * that moment. The last test follows the scale factor on to its listeners, whether they joined
 * before or after it was worked out.
 */
#include <gtest/gtest.h>

#include "FrameTest.h"
#include "engine/Device.h"
#include "frame/view_sys/Camera.h"
#include "frame/view_sys/SCameraAdjust.h"
#include "frame/view_sys/ScreenAdaptationTools.h"

namespace {

struct CameraToolsTest : frame_test::FrameTest {
    void TearDown() override {
        // The screen size is set on the device and not on the fixture, so it is put back to 1080 x
        // 1920 or the last case would leak into later tests.
        engine::Device::SetScreenSize({1080, 1920});
        FrameTest::TearDown();
    }
    engine::GameObject& NewCamera(engine::Vector2 screen, float size = 3, float fov = 60) {
        auto& scenes = App().app().scenes();
        engine::Device::SetScreenSize(screen);
        auto& object = scenes.CreateGameObject("Camera");
        auto& camera = object.AddComponent<KXBASE::Camera>();
        camera.orthographicSize = size;
        camera.fieldOfView = fov;
        return object;
    }
};

TEST_F(CameraToolsTest, OrthographicSizeFollowsThePortraitShape) {
    struct Case { engine::Vector2 screen; float size; };
    const Case cases[] = {
        {{1080, 2340}, 2.8110945f * 2340 / 1080},  // narrow: the width stays 5.622 units
        {{1536, 2048}, 5},                         // wide: the height stays 10 units
        {{750, 1334}, 3},                          // the design shape itself is left alone
        {{2340, 1080}, 3},                         // landscape is left alone
    };
    for (const auto& c : cases) {
        auto& object = NewCamera(c.screen);
        object.AddComponent<KXBASE::ScreenAdaptationTools>();
        EXPECT_NEAR(object.GetComponent<KXBASE::Camera>()->orthographicSize, c.size, 1e-3f) << c.screen.x;
    }
    // 2340 / 1080 is about 2.1667, and 2.8110945 times that is about 6.0907. The leading float
    // keeps the whole expression out of integer division.
    EXPECT_NEAR(2.8110945f * 2340 / 1080, 6.091f, 1e-3f);
}

TEST_F(CameraToolsTest, FieldOfViewScalesOnlyForScreensTallerThanTheDesign) {
    struct Case { engine::Vector2 screen; float fixScale; };
    // The factor is the screen's height-to-width ratio over that of 1080 x 1920, so 2340 / 1920 =
    // 1.21875. It never drops below 1 for the wide 1536 x 2048, and 4000 / 1920 = 2.08 is held at
    // 1.5.
    const Case cases[] = {{{1080, 2340}, 1.21875f}, {{1080, 1920}, 1}, {{1536, 2048}, 1}, {{1080, 4000}, 1.5f}};
    for (const auto& c : cases) {
        auto& object = NewCamera(c.screen, 5, 40);
        auto& adjust = object.AddComponent<Master::SCameraAdjust>();
        EXPECT_EQ(Master::SCameraAdjust::instance(), &adjust);
        App().Frames(1);
        EXPECT_FLOAT_EQ(adjust.fixScale, c.fixScale) << c.screen.y;
        EXPECT_FLOAT_EQ(object.GetComponent<KXBASE::Camera>()->fieldOfView, 40 * c.fixScale);
        App().app().scenes().Destroy(object);
        // The next case adds a new adjuster, so the old one must have given up the shared instance
        // by the end of this frame.
        App().Frames(1);
        EXPECT_EQ(Master::SCameraAdjust::instance(), nullptr);
    }
}

TEST_F(CameraToolsTest, ListenersHearTheScaleWhetherTheyCameBeforeOrAfter) {
    auto& camera = NewCamera({1080, 2340});
    auto& adjust = camera.AddComponent<Master::SCameraAdjust>();
    auto& early = App().app().scenes().CreateGameObject("early");
    early.transform.localScale = {2, 2, 1};
    early.AddComponent<Master::SFieldOfViewSyncScale>();
    App().Frames(1);
    // The follower multiplies its own starting scale: 2 becomes 2.4375 in x, and 1 becomes 1.21875
    // in z.
    EXPECT_FLOAT_EQ(early.transform.localScale.x, 2 * 1.21875f);
    EXPECT_FLOAT_EQ(early.transform.localScale.z, 1.21875f);

    int late = 0;
    // The factor is already known here, so registering calls the listener at once, without another
    // frame.
    adjust.listener.OnFieldOfViewUpdate(&late, [&] { ++late; });
    EXPECT_EQ(late, 1);
    EXPECT_EQ(Count("CameraAdjust.fieldOfView:1.21875"), 1);

    // A destroyed follower is no longer called.
    App().app().scenes().Destroy(early);
    App().Frames(1);
    adjust.listener.EmitEvent(Master::SCameraAdjust::EventType::OnFieldOfViewUpdate);
    EXPECT_EQ(late, 2);
}

}  // namespace
