#include <gtest/gtest.h>

#include "app/PlaceholderScene.h"
#include "app/Scenes.h"
#include "support/TestApp.h"

namespace {

TEST(Screenshot, ThePlaceholderSceneMatchesItsGolden) {
    testing_support::TestAppOptions o;
    o.registerScenes = app::RegisterScenes;
    o.scene = app::kPlaceholderScene;
    testing_support::TestApp t(o);
    t.Frames(2);
    EXPECT_TRUE(t.MatchesScreenshot("placeholder"));
}

}  // namespace
