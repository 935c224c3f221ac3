/*
 * Boots the game straight into the placeholder scene, runs two frames and compares the picture
 * with the stored "placeholder" image.
 */
#include <gtest/gtest.h>

#include "app/Boot.h"
#include "app/PlaceholderScene.h"
#include "support/TestApp.h"

namespace {

TEST(Screenshot, ThePlaceholderSceneMatchesItsGolden) {
    testing_support::TestAppOptions o;
    o.boot = app::Boot;
    o.scene = app::kPlaceholderScene;
    testing_support::TestApp t(o);
    t.Frames(2);
    EXPECT_TRUE(t.MatchesScreenshot("placeholder"));
}

}  // namespace
