// The board's effects on the effect layer: combo counters and sounds, praise words, the burst of a
// removed block, and the two pooled scene objects, the level-up trail and the lightning.
#include <string>
#include <string_view>
#include <vector>

#include "BoardGameTest.h"
#include "game/board/BoardFrame.h"
#include "game/board/EffectMgr.h"
#include "game/board/GameConfig.h"
#include "game/board/LightEffect.h"
#include "game/board/UpLevelEffect.h"
#include "ui/GMovieClip.h"

namespace {

using engine::Vector3;
using RUVU::ResoursesConfig;

// Drives the board's effects directly through the effect manager and checks what appears on the
// effect layer, what is heard and when it goes away again. Each test starts a game, triggers an
// effect, then steps the app's clock and looks at the layer's children or at the scene object
// behind the effect. Times add up within a test, so each check depends on the steps before it. The
// later tests also count scene objects, to show that finished trails and bolts are used again
// instead of being created anew.
class EffectTest : public board_game_test::BoardGameTest {
protected:
    void SetUp() override {
        Start();
        // Drops the sounds of the start, so that a test's first call of Sounds returns just what
        // its own effect played.
        app().app().audio().TakePlayed();
    }

    RUVU::EffectMgr& effects() { return *game().EffectMgr; }
    engine::SceneManager& scenes() { return app().app().scenes(); }
    ui::GComponent& layer() {
        return *RUVU::frame::Views()->GetView<KXBASE::IFView>(RUVU::UIConfig::EffectView).FairyComponent;
    }
    // Taking the list also empties it: each call gives the sounds since the last one.
    std::vector<std::string> Sounds() { return app().app().audio().TakePlayed(); }

    // The shown objects of the effect layer made from `url`.
    std::vector<ui::GObjectPtr> Shown(std::string_view url) {
        std::vector<ui::GObjectPtr> found;
        // Objects on the layer carry their url as name. A finished effect may stay there hidden,
        // so visibility has to be checked as well.
        for (const auto& child : layer().children())
            if (child->name() == url && child->visible()) found.push_back(child);
        return found;
    }

    // The scene object of a trail or a lightning; each test's first is the one found.
    engine::GameObject& Flying(const std::string& name) {
        engine::GameObject* object = scenes().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
};

using Names = std::vector<std::string>;

TEST_F(EffectTest, ComboCountersShowFromThreeAndSoundsStopAtTen) {
    struct Case {
        int count;
        std::string sound;
        std::string counter;  // empty: none shown
    };
    // Counts 0 and 1 share the first sound, and 12 is held at the tenth while its counter still
    // shows the real number.
    const std::vector<Case> cases = {
        {0, "combo_1", ""},  {1, "combo_1", ""},           {2, "combo_2", ""},
        {3, "combo_3", "ComBo x 3"}, {12, "combo_10", "ComBo x 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        effects().ShowComBoEffect(c.count, {300, 800, 0});
        EXPECT_EQ(Sounds(), Names{c.sound});
        auto counters = Shown(ResoursesConfig::ComBoEffectUrl);
        if (c.counter.empty()) {
            EXPECT_TRUE(counters.empty());
            continue;
        }
        ASSERT_EQ(counters.size(), 1u);
        EXPECT_EQ(counters[0]->asCom()->GetChild("_Text")->text(), c.counter);
        EXPECT_EQ(counters[0]->xy(), (engine::Vector2{300, 800}));
        // Long enough for the counter to vanish; otherwise the next case would find two.
        app().Seconds(1.3);
        EXPECT_TRUE(Shown(ResoursesConfig::ComBoEffectUrl).empty());
    }
}

TEST_F(EffectTest, PraiseWordsStartAtFourAndEightOrMoreIsAmazing) {
    const std::vector<std::string_view> words = {ResoursesConfig::CoolEffectUrl, ResoursesConfig::GoodEffectUrl,
                                                 ResoursesConfig::GreatEffectUrl, ResoursesConfig::PerfectEffectUrl,
                                                 ResoursesConfig::AmazingEffectUrl};
    // Collects all the words on show, so the comparison below also fails if a second word appears
    // beside the right one.
    auto shownWords = [&] {
        std::vector<std::string_view> shown;
        for (std::string_view word : words)
            if (!Shown(word).empty()) shown.push_back(word);
        return shown;
    };
    // Three is the last count without praise. No time needs to pass before the next call, as
    // nothing was shown.
    effects().ShowTextEffect(3);
    EXPECT_TRUE(shownWords().empty());
    effects().ShowTextEffect(9);
    EXPECT_EQ(shownWords(), std::vector<std::string_view>{ResoursesConfig::AmazingEffectUrl});
    app().Seconds(2.1);
    EXPECT_TRUE(shownWords().empty());
}

// Each praise word reads for its whole 2 s, the first time and when it comes back from its pool:
// in after 0.2 s, opaque until 1.6 s, gone by 2 s.
TEST_F(EffectTest, APraiseWordReadsForTwoSeconds) {
    // 4 to 8 bring up each word for the first time; the closing 7 and 4 ask for words already
    // used, which then come from the pool.
    for (int combo : {4, 5, 6, 7, 8, 7, 4}) {
        SCOPED_TRACE(combo);
        effects().ShowTextEffect(combo);
        // The word just shown is expected as the last child, also when it is a reused one.
        ASSERT_EQ(layer().children().back()->visible(), true);
        ui::GObject& word = *layer().children().back()->asCom()->GetChild("_Text");
        // The checks fall at 0.3, 0.8, 1.3 and 1.5 s, all inside the opaque stretch.
        for (float at : {0.3f, 0.5f, 0.5f, 0.2f}) {
            app().Seconds(at);
            EXPECT_FLOAT_EQ(word.alpha(), 1) << "after more " << at << " s";
        }
        // Brings the total to 2.1 s, just past the end.
        app().Seconds(0.6f);
        EXPECT_FALSE(layer().children().back()->visible());
    }
}

TEST_F(EffectTest, ARemovedLevelThirteenBlockBurstsInTheLookOfDisplayIndexThree) {
    effects().ShowBlockEffect(13, {400, 900, 0});
    auto bursts = Shown(ResoursesConfig::BlockGGUrl);
    ASSERT_EQ(bursts.size(), 1u);
    ui::GComponent* burst = bursts[0]->asCom();
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(burst->GetChild("effct_" + std::to_string(i))->icon(), "ui://EffectView/3") << i;
    // The icons count from 1 and the colours from 0, so display index 3 takes the colour at place
    // 2.
    EXPECT_EQ(burst->GetChild("n3")->color(), RUVU::GameConfig::BlockColor()[2]);
}

TEST_F(EffectTest, LevelUpContinuesBeforeTheTrailArrivesAndTheTrailGoesBackToItsPool) {
    const Vector3 start{540, 1700, 0}, end{540, 500, 0};
    bool continued = false;
    Vector3 whenContinued;
    // Captured by reference, because the trail can be looked up only after the call that takes the
    // callback. It is set before time moves on and the callback runs.
    engine::GameObject* trail = nullptr;
    effects().ShowUpLevelEffect(start, end, [&] {
        continued = true;
        whenContinued = trail->transform.localPosition;
    });
    trail = &Flying("UpLevel");
    auto* renderer = trail->GetComponent<RUVU::UpLevelTrail>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->emitting());

    app().Seconds(0.2);
    const ui::GObjectPtr& view = renderer->view();
    EXPECT_EQ(view->parent(), &layer());
    EXPECT_TRUE(view->visible());
    EXPECT_EQ(view->xy(), (engine::Vector2{trail->transform.localPosition.x, trail->transform.localPosition.y}));

    // Now at 0.35 s. The callback is expected between here and 0.45 s, and the trail's return to
    // the pool by 0.55 s.
    app().Seconds(0.15);
    EXPECT_FALSE(continued);
    app().Seconds(0.1);
    ASSERT_TRUE(continued);
    // Uses the position noted inside the callback, since by the time of this check the trail has
    // flown on.
    EXPECT_GT((end - whenContinued).magnitude(), 10) << "the trail had not yet arrived";
    EXPECT_TRUE(trail->activeSelf());

    app().Seconds(0.1);
    EXPECT_FALSE(trail->activeSelf());
    EXPECT_FALSE(renderer->emitting());
    EXPECT_EQ(trail->transform.localPosition, (Vector3{0, 6, 0}));
    EXPECT_FALSE(view->visible());

    // Counted while the trail rests in the pool: a second effect must wake the same object and
    // leave the count as it was.
    const std::size_t objects = scenes().objectCount();
    effects().ShowUpLevelEffect(start, end, nullptr);
    EXPECT_TRUE(trail->activeSelf());
    EXPECT_EQ(scenes().objectCount(), objects);
}

TEST_F(EffectTest, LightningTwoUnitsLongGrowsToWidthEightReachingItsEndThenGoesBackToItsPool) {
    const Vector3 start{500, 700, 0}, end{500, 702, 0};
    effects().ShowLight(start, end);
    engine::GameObject& light = Flying("Light");
    auto* sprite = light.GetComponent<RUVU::LightSprite>();
    ASSERT_NE(sprite, nullptr);
    const float height = sprite->size.y;
    EXPECT_EQ(sprite->size.x, 0);
    EXPECT_EQ(light.transform.localScale, (Vector3{50, 25, 1}));
    // The end lies straight along y from the start, hence 90 degrees.
    EXPECT_EQ(light.transform.localEulerAngles, (Vector3{0, 0, 90}));

    app().Seconds(0.05);
    EXPECT_GT(sprite->size.x, 0);
    EXPECT_LT(sprite->size.x, 8);
    // Now at 0.12 s: the width has reached 8, while the height stays what it was at the start.
    app().Seconds(0.07);
    EXPECT_FLOAT_EQ(sprite->size.x, 8);
    EXPECT_EQ(sprite->size.y, height);
    // On the layer the bolt runs from the start, turned towards the end, exactly as long as the way.
    const ui::GObjectPtr& view = sprite->view();
    EXPECT_EQ(view->parent(), &layer());
    EXPECT_TRUE(view->visible());
    EXPECT_EQ(view->xy(), (engine::Vector2{500, 700}));
    EXPECT_FLOAT_EQ(view->width(), 2);
    EXPECT_EQ(view->rotation(), 90);

    // At 0.72 s the bolt is narrowing but still active; at 0.85 s it is back in the pool with
    // width 0.
    app().Seconds(0.6);
    EXPECT_TRUE(light.activeSelf());
    EXPECT_LT(sprite->size.x, 8);
    app().Seconds(0.13);
    EXPECT_FALSE(light.activeSelf());
    EXPECT_EQ(sprite->size.x, 0);
    EXPECT_FALSE(view->visible());
}

TEST_F(EffectTest, RepeatedLightningsReuseThePooledBolts) {
    // Both bolts are alive at once, so the pool has to hold two; a single bolt would not show
    // that.
    auto two = [&] {
        effects().ShowLight({540, 1700, 0}, {200, 400, 0});
        effects().ShowLight({540, 1700, 0}, {880, 400, 0});
    };
    two();
    const std::size_t objects = scenes().objectCount();
    // Outlasts a bolt's life, so both are back in the pool before the next round.
    app().Seconds(0.9);
    for (int round = 0; round < 3; ++round) {
        two();
        EXPECT_EQ(scenes().objectCount(), objects) << round;
        app().Seconds(0.9);
    }
}

TEST_F(EffectTest, TheBoltFlickersThroughItsSheetByTime) {
    effects().ShowLight({540, 1700, 0}, {540, 400, 0});
    auto* sprite = Flying("Light").GetComponent<RUVU::LightSprite>();
    ASSERT_NE(sprite, nullptr);
    struct Row {
        int frame;     // frames of 1/60 s since the bolt appeared
        float offset;  // the texture offset's y
        int sheet;     // the frame of the sheet drawn
    };
    // One sheet frame is 0.2 of the texture: an offset of 0.4 draws frame 2 and 0.8 draws frame 4,
    // after which the sheet begins again at 0.
    const std::vector<Row> rows = {{2, 0, 0},      {4, 0.2f, 1}, {5, 0.2f, 1}, {7, 0.4f, 2}, {8, 0.4f, 2},
                                   {10, 0.8f, 4}, {11, 0.8f, 4}, {13, 0, 0},   {14, 0, 0},   {17, 0.2f, 1}};
    int frame = 0;
    for (const Row& row : rows) {
        // Rows give frames since the bolt appeared, so just the difference is stepped, for example
        // 2 frames from row 2 to row 4. The rows must therefore stay in rising order.
        app().Frames(row.frame - frame);
        frame = row.frame;
        SCOPED_TRACE(row.frame);
        EXPECT_FLOAT_EQ(sprite->material.mainTextureOffset.y, row.offset);
        EXPECT_EQ(sprite->material.mainTextureOffset.x, 0);
        EXPECT_EQ(sprite->view()->asMovieClip()->frame(), row.sheet);
    }
}

}  // namespace
