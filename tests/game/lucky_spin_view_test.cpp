// The lucky spin: which segment it stops on, the spin's timing, sounds and angle, the prize handed
// on (and only while the wheel is open), the decline that pays nothing, and a wheel with nothing
// to show.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "BoardGameTest.h"
#include "DialogTest.h"
#include "TablesTest.h"
#include "engine/Random.h"
#include "game/views/LuckySpinView.h"
#include "presenter/util/Util.h"
#include "reward/multiple/MultipleRewardDialog.h"

namespace {

using dialog_test::kShown;
using dialog_test::TapChild;
using Reward::RewardItemType;
using RUVU::LucyAwardType;
using RUVU::LuckySpinView;
using RUVU::MultipleRewardDialog;
using tables_test::TablesTest;

// Builds small prize wheels and checks the lucky spin at two levels. ChooseSegment is called
// directly over many seeded draws, while the fixture tests open the whole view and move the app's
// clock past the wait, the spin and the prize. What they compare is the wheel's angle, the sounds
// played since the last look, the offer dialog and the saved amounts. A segment's ID, its resting
// angle and its amount all follow from its index, so a test can work back from the angle to the
// prize it expects.
constexpr LucyAwardType G = LucyAwardType::Gold, D = LucyAwardType::Diomond, S = LucyAwardType::Skin;

// Segment i gets ID i and amount 10 * (i + 1), so the third segment has ID 2 and pays 30. The
// tests lean on this to turn a stop into its prize.
RUVU::LuckySpinData Wheel(std::vector<LucyAwardType> kinds, LucyAwardType drawn) {
    RUVU::LuckySpinData data;
    data.awardType = drawn;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        RUVU::SpinItemData item;
        item.lucyAwardType = kinds[i];
        item.amount = 10.0 * static_cast<double>(i + 1);
        item.ID = static_cast<int>(i);
        data.spinItemDatas.push_back(item);
    }
    return data;
}

TEST(LuckySpinChoice, StopsOnEachSegmentOfTheDrawnKindAboutEquallyOften) {
    engine::Random::Seed(7);
    const auto data = Wheel({G, D, S, G, D, G, D, G}, G);
    std::map<int, int> stops;
    // Gold sits at 0, 3, 5 and 7, so 4000 draws give about 1000 stops each. The standard deviation
    // is about 27, which puts the tolerance of 120 beyond four of them.
    for (int draw = 0; draw < 4000; ++draw) ++stops[LuckySpinView::ChooseSegment(data)];
    // Comes before the loop because stops[id] inserts a missing id. Four entries, all of them gold
    // ones, also rule out a stop on another kind.
    ASSERT_EQ(stops.size(), 4u);
    for (int id : {0, 3, 5, 7}) EXPECT_NEAR(stops[id], 1000, 120) << id;
    // Seven full turns less 45 degrees a segment: 2520 - 5 * 45 = 2295.
    EXPECT_FLOAT_EQ(RUVU::GDSpinTools::EndAngle(5), 2295);
}

// The stop is always a segment the wheel shows, so the prize shown is the prize paid.
TEST(LuckySpinChoice, OnlyShownSegmentsAreCandidates) {
    engine::Random::Seed(3);
    struct Case {
        std::vector<LucyAwardType> kinds;
        LucyAwardType drawn;
        // Every ID that may come back; -1 means there is no segment to stop on.
        std::vector<int> allowed;
    };
    const std::vector<Case> cases{
        {{G, D, G}, D, {1}},                       // fewer than eight segments
        {{G, G, G, G, G, G, G, G, S}, S, {0, 1, 2, 3, 4, 5, 6, 7}},  // the drawn kind only past the eighth
        {{G, D}, S, {0, 1}},                       // no segment of the drawn kind
        {{}, G, {-1}},                             // nothing to show
    };
    for (const Case& c : cases) {
        const auto data = Wheel(c.kinds, c.drawn);
        // If the ninth segment were picked one time in nine, 50 draws would miss it with a chance
        // of only about 0.3%.
        for (int draw = 0; draw < 50; ++draw) {
            const int id = LuckySpinView::ChooseSegment(data);
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), id), c.allowed.end()) << c.kinds.size() << ": " << id;
        }
    }
}

class LuckySpin : public TablesTest {
protected:
    // Clears the running flag, so a later isRunning() check proves that closing the wheel set it
    // again, and drops the sounds made up to here so that counts start with the open wheel.
    std::shared_ptr<LuckySpinView> Open(RUVU::LuckySpinData data) {
        auto view = LuckySpinView::OpenDialog(data);
        Master::SPlayer::SetIsRunning(false);
        Played();
        return view;
    }
    // Taking the sounds empties the list: each call returns just what was played since the
    // previous one.
    std::vector<std::string> Played() { return app().app().audio().TakePlayed(); }
    static long Count(const std::vector<std::string>& played, const std::string& name) {
        return std::count(played.begin(), played.end(), name);
    }
    std::shared_ptr<MultipleRewardDialog> Offer() {
        return Master::SDialogManager::instance().GetDialog<MultipleRewardDialog>();
    }
};

// The ticks keep the spin's time, not whole frames: the last of them falls 1.47 s after the first
// (chained swings ending on frames made it 1.88 s).
TEST_F(LuckySpin, ThePointersTicksKeepTheSpinsTime) {
    Start();
    auto view = Open(Wheel({G, D, S, G, D, G, D, G}, G));
    // Steps single frames to catch the one in which the spin starts; the limit of 1200 frames, 20
    // s, turns a spin that does not start into a failure instead of an endless loop.
    for (int frame = 0; frame < 1200 && !view->SpinTools()->IsOpen(); ++frame) app().Frames(1);
    ASSERT_TRUE(view->SpinTools()->IsOpen());
    // Ticks heard up to the frame that showed the wheel open are entered as frame 0.
    std::vector<int> ticks(static_cast<std::size_t>(Count(Played(), "转盘_指针波动")), 0);
    for (int frame = 1; frame <= 150; ++frame) {
        app().Frames(1);
        // Enters the frame number once per tick, so two ticks within one frame both count.
        ticks.insert(ticks.end(), static_cast<std::size_t>(Count(Played(), "转盘_指针波动")), frame);
    }
    ASSERT_EQ(ticks.size(), static_cast<std::size_t>(RUVU::GDSpinTools::PointerTicks - 1));
    // 1.47 s is 88.2 frames; with one and a half frames of tolerance the last tick may fall in
    // frame 87, 88 or 89.
    EXPECT_NEAR(ticks.back() / 60.0, 1.47, 1.5 / 60);
}

TEST_F(LuckySpin, SpinsByItselfOntoTheDrawnKindAndOffersThatSegmentsPrize) {
    Start();
    const int before = saved().luckyspincount;
    auto view = Open(Wheel({G, D, S, G, D, G, D, G}, G));
    // The spin is counted on opening, before the wheel has turned.
    EXPECT_EQ(saved().luckyspincount, before + 1);
    app().Seconds(kShown);
    TapChild(app(), *view, "_Start");
    // Stops 0.1 s short of the automatic start; the 0.2 s step below then crosses it.
    app().Seconds(LuckySpinView::SpinWait - kShown - 0.1);
    EXPECT_FALSE(view->SpinTools()->IsOpen()) << "the start button neither starts nor speeds up the spin";
    app().Seconds(0.2);
    ASSERT_TRUE(view->SpinTools()->IsOpen());
    RUVU::GDSpinTools& wheel = *view->SpinTools();
    TapChild(app(), *view, "btnNoThanks");
    EXPECT_TRUE(view->isOpen()) << "once the spin started the decline no longer reacts";

    app().Seconds(3.1);
    const float angle = wheel.Disc().rotation();
    // Reverses EndAngle: 2385 gives 135 / 45 = 3. A wheel resting between segments, say at 2400,
    // would give 2, whose end angle is 2430, and fail the next check.
    const int id = static_cast<int>(2520 - angle) / 45;
    EXPECT_FLOAT_EQ(angle, RUVU::GDSpinTools::EndAngle(id));
    EXPECT_TRUE(id == 0 || id == 3 || id == 5 || id == 7) << id;
    // Read before the offer opens, because the expected text depends on the gold held at that
    // point.
    const double gold = Quarn::QuarnSDK::Gold();
    app().Seconds(1);
    EXPECT_FALSE(LuckySpinView::isShowing());
    auto offer = Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(dialog_test::Child(*offer, "rewardText")->text(),
              "+" + Master::Util::ToThreeDecimalsString(tables().GetGoldCoefficient(gold, 10.0 * (id + 1)).amount));
    EXPECT_EQ(dialog_test::Page(*offer, "", "c2"), "spin");
    const auto played = Played();
    EXPECT_EQ(Count(played, "转盘_转动2"), 1);
    EXPECT_EQ(Count(played, "转盘_指针波动"), RUVU::GDSpinTools::PointerTicks - 1);
    EXPECT_EQ(Count(played, "转盘奖励_确认奖励"), 1);

    // A video of the wheel's placement watched for the offer multiplies the offer and spins nothing.
    app().Seconds(kShown);
    Quarn::AdSdkPresenter::Instance()->CheckShowReward(Quarn::SdkIdentify::ji_5, nullptr, nullptr);
    app().Seconds(8);
    EXPECT_EQ(Count(Played(), "转盘_转动2"), 0);
    EXPECT_FALSE(LuckySpinView::isShowing());
    EXPECT_TRUE(offer->hasReward());
}

TEST_F(LuckySpin, ADeclinedWheelPaysNothingEver) {
    Start();
    const int64_t gold = Atoms(RewardItemType::Gold), cash = Atoms(RewardItemType::Cash);
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey);
        auto view = Open(Wheel({G, D, S, G, D, G, D, G}, D));
        app().Seconds(kShown);
        if (byBackKey) app().Key("Escape");
        else TapChild(app(), *view, "btnNoThanks");
        app().Frames(2);
        EXPECT_FALSE(LuckySpinView::isShowing());
        app().Seconds(10);
        EXPECT_EQ(Offer(), nullptr);
        EXPECT_EQ(Count(Played(), "转盘_转动2"), 0);
        // Open() cleared this flag, so the decline itself must have set it.
        EXPECT_TRUE(Master::SPlayer::isRunning());
    }
    EXPECT_EQ(Atoms(RewardItemType::Gold), gold);
    EXPECT_EQ(Atoms(RewardItemType::Cash), cash);
    EXPECT_EQ(skinChipRewards, 0);
}

TEST_F(LuckySpin, ASkinPrizeOpensTheSkinChipRewardAndNoOffer) {
    Start();
    Open(Wheel({S, G}, S));
    // The prize is handed on AwardDelay after the spin starts; 0.1 s is margin.
    app().Seconds(LuckySpinView::SpinWait + RUVU::GDSpinTools::AwardDelay + 0.1);
    EXPECT_FALSE(LuckySpinView::isShowing());
    EXPECT_EQ(skinChipRewards, 1);
    EXPECT_EQ(Offer(), nullptr);
}

TEST_F(LuckySpin, AWheelWithNothingToShowClosesAndTheGameRuns) {
    Start();
    Open(Wheel({}, G));
    app().Seconds(LuckySpinView::SpinWait + 0.1);
    EXPECT_FALSE(LuckySpinView::isShowing());
    EXPECT_TRUE(Master::SPlayer::isRunning());
    app().Seconds(5);
    EXPECT_EQ(Offer(), nullptr);
}

// On the board as the player sees it, opened through the facade, a second into the spin.
class LuckySpinScreen : public board_game_test::BoardGameTest {};

TEST_F(LuckySpinScreen, LooksAsDesignedMidSpin) {
    Start();
    // Seeding after Start() fixes which of the diamond segments 1, 4 and 6 is drawn, whatever
    // random numbers Start() used, so the picture can be compared.
    engine::Random::Seed(5);
    auto data = Wheel({G, D, S, G, D, G, D, G}, D);
    Quarn::QuarnSDK::OpenLuckySpin(data);
    app().Seconds(LuckySpinView::SpinWait + 1);
    ASSERT_TRUE(LuckySpinView::isShowing());
    EXPECT_TRUE(app().MatchesScreenshot("lucky_spin"));
}

}  // namespace
