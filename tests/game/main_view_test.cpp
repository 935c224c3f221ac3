// The board screen around the board: the top strip, the power bar, the buttons and the balances.
#include "BoardGameTest.h"

#include "game/board/BoardFrame.h"
#include "game/board/BoardViews.h"
#include "game/board/GameConfig.h"
#include "game/views/MainView.h"
#include "facade/QuarnSDK.h"
#include "presenter/dialog/STopUILayer.h"
#include "ui/GProgressBar.h"

#include <map>

namespace {

using board_game_test::BoardGameTest;
using RUVU::MainView;

// Starts the board screen in the test app and reads back what its widgets show. A test calls
// Start(), hands the screen a changed MainData through Refresh() or calls the view directly, moves
// the clock with Seconds() or Frames(), then checks pages, positions, scales and texts. Where the
// strip, the redeem dialog or the flying rewards matter, `money` is set before Start(). The waits
// are picked to fall just before or after a change, so a new duration in the screen means new
// numbers here.
class MainViewTest : public BoardGameTest {
protected:
    MainView& view() { return RUVU::frame::Views()->GetView<MainView>(RUVU::UIConfig::MainView); }
    ui::GComponent& com() { return *view().FairyComponent; }
    ui::GObject& child(const char* name) { return *com().GetChild(name); }
    ui::GComponent& strip() { return *child("_UpSlider").asCom(); }
    ui::GComponent& slot(int k) { return *strip().GetChild("_Start_" + std::to_string(k + 1))->asCom(); }
    ui::GComponent& bar() { return *child("_PropTarget").asCom(); }
    std::string barPage() { return bar().GetController("c1")->selectedPage(); }
    double barValue() { return bar().GetChild("_Img")->asProgress()->value(); }

    // The main data as the new-block dialog leaves it: the target raised to `awardblockid`.
    RUVU::MainData Target(int64_t awardblockid) {
        // This is a copy, so the stored data keeps its own target. The levels start one below the
        // new one: Target(5) gives 4, 5, 6, 7, with the first marked as reserve. The entries are
        // assigned by index, so the list must already hold four.
        RUVU::MainData main = data().MainData;
        main.awardblockid = awardblockid;
        for (int k = 0; k < 4; ++k)
            main.topItemDatas[static_cast<std::size_t>(k)] = {awardblockid + k - 1, k == 0};
        return main;
    }
    void Refresh(RUVU::MainData main) { RUVU::frame::Views()->RefreshView(RUVU::UIConfig::MainView, &main); }
};

TEST_F(MainViewTest, ThePowerBarTweensToTheShareOfShotsTowardsTheNextProp) {
    Start();
    RUVU::MainData main = data().MainData;
    main.gamepower = 5;
    Refresh(main);
    app().Seconds(0.25f);
    EXPECT_GT(barValue(), 5);
    EXPECT_LT(barValue(), 45);
    app().Seconds(0.3f);
    EXPECT_DOUBLE_EQ(barValue(), 50);
}

TEST_F(MainViewTest, ThePowerBarCyclesThePropPicturesAndShowsTheOneInUse) {
    Start();
    EXPECT_EQ(barPage(), "ranbow");
    // The checks fall 0.05 s after each 3 s switch, at 3.05, 6.05 and 9.05 s; the last one shows
    // the cycle wrapping round.
    app().Seconds(3.05f);
    EXPECT_EQ(barPage(), "commit");
    app().Seconds(3);
    EXPECT_EQ(barPage(), "change");
    app().Seconds(3);
    EXPECT_EQ(barPage(), "ranbow");

    view().PlayProp(RUVU::PropEnum::ElimentLightEnum);
    EXPECT_EQ(barPage(), "commit_full");
    // This is longer than one 3 s period, so a cycle still running would have replaced the page by
    // now.
    app().Seconds(3.1f);
    EXPECT_EQ(barPage(), "commit_full") << "the idle cycle waits while a prop plays";
    EXPECT_GT(bar().scaleX(), 1.05f) << "the bar pulses";
    view().StopProp();
    EXPECT_FALSE(view().propTarget().playing());
    EXPECT_TRUE(barPage() == "ranbow" || barPage() == "commit" || barPage() == "change");
}

// However many props have played, the bar is back at its size and its pictures change once every 3 s.
TEST_F(MainViewTest, AfterManyPropsTheBarRestsAndCyclesOnce) {
    Start();
    for (int prop = 0; prop < 30; ++prop) {
        view().PlayProp(RUVU::PropEnum::ElimentLightEnum);
        // The playing time varies from 0.5 s to 1.1 s, so the stops catch the pulse at different
        // sizes. A stop that kept the current scale would show 0.3 s later as a scale other than
        // 1.
        app().Seconds(0.5f + 0.1f * static_cast<float>(prop % 7));
        view().StopProp();
        app().Seconds(0.3f);
        EXPECT_FLOAT_EQ(bar().scaleX(), 1) << "prop " << prop;
    }
    // The cycle restarted with the last stop, 0.3 s ago.
    std::string page = barPage();
    float since = 0.3f;
    for (int step = 1; step <= 4; ++step) {
        // The wait ends 0.3 s short of the next switch. For step 1 it is 3 - 0.3 - 0.3 = 2.4 s,
        // which lands 2.7 s after the stop; the 0.6 s below then crosses the switch to 3.3 s.
        // Extra cycles left by earlier props would change the page outside that window.
        app().Seconds(3.f * static_cast<float>(step) - 0.3f - since);
        EXPECT_EQ(barPage(), page) << "step " << step;
        app().Seconds(0.6f);
        EXPECT_NE(barPage(), page) << "step " << step;
        page = barPage();
        since = 3.f * static_cast<float>(step) + 0.3f;
    }
}

TEST_F(MainViewTest, ARaisedTargetSlidesTheStripOnceAndDropsRefreshesWhileItSlides) {
    money = true;
    Start();
    ASSERT_EQ(data().MainData.awardblockid, 4);
    // Both places are read before the slide, because the slots move during it and slot 0 must end
    // where it began.
    const float slot1x = slot(1).x();
    const float slot0x = slot(0).x();
    Refresh(Target(5));
    ASSERT_TRUE(view().slider().isMove());
    app().Seconds(0.1f);
    EXPECT_LT(slot(1).x(), slot1x) << "slot 1 moves towards slot 0";
    Refresh(Target(6));  // dropped: the slide shows the refresh that started it
    app().Seconds(0.3f);
    EXPECT_FALSE(view().slider().isMove());
    EXPECT_FLOAT_EQ(slot(0).x(), slot0x);
    // Target(5) starts at level 4. Had Target(6) been taken, slot 0 would hold 5.
    EXPECT_EQ(view().slider().item(0).blockID(), 4);
    EXPECT_EQ(slot(0).GetController("c1")->selectedPage(), "onreceive");
    EXPECT_FALSE(slot(0).grayed());
    EXPECT_EQ(slot(1).GetController("c1")->selectedPage(), "offreceive");
    EXPECT_TRUE(slot(1).grayed());
    EXPECT_FLOAT_EQ(slot(3).alpha(), 0);

    Refresh(Target(5));  // not above the highest seen: refreshed at once
    EXPECT_FALSE(view().slider().isMove());
}

TEST_F(MainViewTest, LevelsAboveThirtyInTheUpperSlotsOnlyChangePages) {
    money = true;
    Start();
    // Target(31) fills the slots with 30, 31, 32, 33; the lines below make that 31, 30, 30, 30, so
    // no upper slot is above thirty.
    RUVU::MainData main = Target(31);
    main.topItemDatas[0].blocklevel = 31;  // slot 0 alone does not switch the strip
    main.topItemDatas[1].blocklevel = 30;
    main.topItemDatas[2].blocklevel = 30;
    main.topItemDatas[3].blocklevel = 30;
    Refresh(main);
    // The target rises here, so the strip may slide. The wait lets that end, or the next refresh
    // would be dropped.
    app().Seconds(0.5f);
    EXPECT_EQ(view().slider().item(0).blockID(), 31);

    // The levels are now 32, 33, 34, 35. Although the target rises from 31 to 33, no slide starts,
    // and slot 1 still reports its earlier 30.
    main = Target(33);
    Refresh(main);  // slot 1 at level 33: pages only, the slots keep their levels
    EXPECT_FALSE(view().slider().isMove());
    EXPECT_EQ(view().slider().item(1).blockID(), 30);
    EXPECT_EQ(slot(0).GetController("c1")->selectedPage(), "offreceive");
}

TEST_F(MainViewTest, TopItemPicturesRepeatEveryTenLevelsFromTwelve) {
    money = true;
    Start();
    struct Case { int64_t level; std::string url; };
    // 12 and 32 are two tens apart and share a picture, while 21 ends the first ten. The order
    // matters for 42, which runs right after 32 and expects the picture left there.
    const Case cases[] = {{12, "ui://biuvi7g2eskh9"}, {21, "ui://biuvi7g2eskhi"}, {32, "ui://biuvi7g2eskh9"},
                          {42, "ui://biuvi7g2eskh9"} /* no picture 12: the last one stays */};
    for (const Case& c : cases) {
        RUVU::MainData main = data().MainData;
        main.topItemDatas[0].blocklevel = c.level;
        Refresh(main);
        EXPECT_EQ(slot(0).GetChild("_Img")->asLoader()->url(), c.url) << "level " << c.level;
    }
}

TEST_F(MainViewTest, WithTheMoneySwitchOffTheSkinButtonAndTheStripStayHidden) {
    Start();
    ASSERT_FALSE(Quarn::QuarnSDK::AB());
    EXPECT_FALSE(child("_SkinBtn").visible());
    EXPECT_FALSE(strip().visible());
    // The button is shown by force, so the check below proves that a refresh hides it again, not
    // just the start.
    child("_SkinBtn").SetVisible(true);
    Refresh(data().MainData);
    EXPECT_FALSE(child("_SkinBtn").visible());

    int redeems = 0;
    Quarn::QuarnSDK::dialogs().redeem = [&redeems] { ++redeems; };
    child("_Gold").onClick.Call(&child("_Gold"));
    EXPECT_EQ(redeems, 0);
    const auto taps = Events("c_index");
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0]["pairs"]["eb_key1"], "5");
}

TEST_F(MainViewTest, ButtonsSendTheirNumberAndTheTestButtonNeedsLogging) {
    money = true;
    Start();
    int redeems = 0, settings = 0, helps = 0;
    auto& dialogs = Quarn::QuarnSDK::dialogs();
    dialogs.redeem = [&redeems] { ++redeems; };
    dialogs.setView = [&settings] { ++settings; };
    dialogs.help = [&helps] { ++helps; };
    for (const char* name : {"_SetBtn", "_PlayBtn", "_SkinBtn", "_Diamond", "_Gold"}) child(name).onClick.Call(&child(name));
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(helps, 1);
    EXPECT_EQ(redeems, 1);
    std::vector<std::string> numbers;
    for (const auto& event : Events("c_index")) numbers.push_back(event["pairs"]["eb_key1"]);
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Events("s_index").size(), 1u);
    EXPECT_FALSE(child("_TestBtn").visible());
    EXPECT_FALSE(child("_TestBtn").touchable());
}

TEST_F(MainViewTest, PropsFlyFromThePowerBarWhichRisesAboveTheMaskAndComesBackInPlace) {
    Start();
    ui::GComponent& power = bar();
    const engine::Vector2 home = power.xy();
    const engine::Vector3 from = view().GetTargetPos();
    EXPECT_FLOAT_EQ(from.x, home.x);
    EXPECT_FLOAT_EQ(from.y, home.y);
    auto above = RUVU::BoardViews::instance().propComponent();
    view().PlayProp(RUVU::PropEnum::RainBowEnum);
    app().Seconds(0.1f);  // mid-pulse: scaled about its centre
    // The bar is larger than normal at this moment, yet changing its parent must not shift it:
    // `home` was read at rest and holds under either parent.
    view().SetTargetParent(above);
    EXPECT_EQ(power.parent(), above.get());
    EXPECT_FLOAT_EQ(power.x(), home.x);
    view().SetTargetParent(nullptr);
    EXPECT_EQ(power.parent(), &com());
    EXPECT_FLOAT_EQ(power.x(), home.x);
    EXPECT_FLOAT_EQ(power.y(), home.y);
}

// Every flying coin and diamond ends its glide with its picture on the centre of its counter's icon.
TEST_F(MainViewTest, FlyingRewardsLandOnTheirCountersIcon) {
    money = true;
    Start();
    auto* ledger = Reward::RewardPresenter::Instance();
    const struct {
        Reward::RewardItemType type;
        const char* button;
        const char* icon;
    } cases[] = {{Reward::RewardItemType::Gold, "_Gold", "gold"}, {Reward::RewardItemType::Cash, "_Diamond", "diamond"}};
    // The centre of what is drawn: the innermost first child.
    auto centre = [](ui::GObject& object) {
        // The walk goes down first children until one has no children of its own. Measuring that
        // picture and not its holder means an offset between the two counts as a missed landing.
        ui::GObject* picture = &object;
        while (picture->asCom() && picture->asCom()->numChildren() > 0) picture = picture->asCom()->GetChildAt(0).get();
        return picture->LocalToGlobal({picture->width() / 2, picture->height() / 2});
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        ui::GComponent& layer = Master::STopUILayer::instance();
        const ui::Vector2 target = centre(*child(c.button).asCom()->GetChild(c.icon));
        // Children already on the layer are skipped by looking from this index up. The count is
        // taken anew for each reward.
        const int before = layer.numChildren();
        ledger->AddAtom(c.type, 50 * 10000, Reward::RewardPresenter::EffectFly, Reward::RewardPresenter::WayOrdinary);
        // Each flyer's last place before it starts to grow and fade on the icon.
        std::map<const ui::GObject*, ui::Vector2> landed;
        for (int frame = 0; frame < 180; ++frame) {
            app().Frames(1);
            for (int i = before; i < layer.numChildren(); ++i) {
                ui::GObject& holder = *layer.GetChildAt(i);
                // Each frame at scale 1 overwrites the one before, so the end of the glide is what
                // remains. The pointer is a key and is not followed after the holder may be gone.
                if (holder.scaleX() == 1) landed[&holder] = centre(holder);
            }
        }
        // With no flyers the loop below would check nothing and the test would pass.
        ASSERT_FALSE(landed.empty());
        for (const auto& [holder, at] : landed) {
            EXPECT_NEAR(at.x, target.x, 1);
            EXPECT_NEAR(at.y, target.y, 1);
        }
    }
}

// After a restart the first frame shows the stored balances, in the ledger's number text.
TEST_F(MainViewTest, ARestartShowsTheStoredBalancesFromTheFirstFrame) {
    struct Case {
        int64_t goldAtoms, cashAtoms;
        const char* gold;
        const char* diamonds;
    };
    // There are 10000 atoms to one, so 123450000 is 12345 and reads 12.3k, 237000 reads 23.7 and
    // 1200 reads 0.12. Five atoms are 0.0005, too little to show, and read 0.
    const Case cases[] = {{123450000, 237000, "12.3k", "23.7"}, {0, 1200, "0", "0.12"}, {70000, 5, "7", "0"}};
    Start();
    for (const Case& c : cases) {
        auto* ledger = Reward::RewardPresenter::Instance();
        for (auto [type, atoms] : {std::pair{Reward::RewardItemType::Gold, c.goldAtoms},
                                   std::pair{Reward::RewardItemType::Cash, c.cashAtoms}}) {
            // AddAtom() adds to the balance, so the amount from the case before has to go first.
            ledger->Clear(type);
            ledger->AddAtom(type, atoms, Reward::RewardPresenter::EffectNone, Reward::RewardPresenter::WayOrdinary);
        }
        Restart();
        EXPECT_EQ(child("_Gold").asCom()->GetChild("_Number")->text(), c.gold);
        EXPECT_EQ(child("_Diamond").asCom()->GetChild("_Number")->text(), c.diamonds);
    }
}

TEST_F(MainViewTest, RefreshingWithOtherDataIsAnError) {
    Start();
    // RefreshView() accepts a pointer to either kind of data, so the mismatch can only come to
    // light at run time.
    RUVU::GameOverData other;
    EXPECT_THROW(RUVU::frame::Views()->RefreshView(RUVU::UIConfig::MainView, &other), std::invalid_argument);
}

}  // namespace

namespace {

TEST_F(MainViewTest, TheBoardScreenMidGameLooksAsDesigned) {
    money = true;
    Start();
    auto* ledger = Reward::RewardPresenter::Instance();
    ledger->AddAtom(Reward::RewardItemType::Gold, 1250 * 10000, Reward::RewardPresenter::EffectNone,
                    Reward::RewardPresenter::WayOrdinary);
    ledger->AddAtom(Reward::RewardItemType::Cash, 37500, Reward::RewardPresenter::EffectNone,
                    Reward::RewardPresenter::WayOrdinary);
    board().ResetGame();
    saved().types = {{64, 128, 256, 512, 1024}, {32, 16, 8, 4, 2048}, {2, 4, 0, 2, 8}, {8, 0, 0, 0, 16}, {0, 0, 0, 0, 0},
             {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
    board().LoadGame();
    board().CreatBlock(4);
    // The power is set before Target(5) copies the stored data, so one refresh carries both
    // changes.
    data().MainData.gamepower = 6;
    Refresh(Target(5));
    // The slide and the bar's tween are over by then; a picture taken during either would depend
    // on the frame it caught.
    app().Seconds(2);
    EXPECT_TRUE(app().MatchesScreenshot("main_view"));
}

}  // namespace
