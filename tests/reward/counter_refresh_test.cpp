// The main view's counters follow the ledger, held back while coins are in flight.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

#include "presenter/runtime/SPlayer.h"
#include "reward/counter/RewardRefreshAnimation.h"
#include "reward/ledger/RewardPresenter.h"
#include "sdk/bridge/DefaultProxy.h"
#include "sdk/bridge/Mgr.h"
#include "support/TestApp.h"
#include "tween/Tween.h"
#include "ui/UI.h"

namespace {

using Reward::RewardItemType;
using Reward::RewardPresenter;
using Reward::RewardRefreshAnimation;
using Type = RewardRefreshAnimation::AnimationType;

// Counters that write down what they show; icons fly to two corners of the screen.
class RecordingConfig : public RewardRefreshAnimation::IConfig {
public:
    // The icons join the root because flights need a target with a place on the screen: gold stays
    // in the corner at the origin, the diamond moves to (900, 40).
    explicit RecordingConfig(ui::GComponent& root) {
        for (auto* icon : {&goldIcon, &diamondIcon}) {
            *icon = std::make_shared<ui::GGraph>();
            (*icon)->SetSize(60, 60);
            root.AddChild(*icon);
        }
        diamondIcon->SetXY(900, 40);
    }
    // Amazon has no icon here, and below no flight URL and a value of 0, so a reward of that type
    // can only be animated through another counter.
    ui::GObject* GetEndIcon(Type type) override {
        if (type == Type::Gold) return goldIcon.get();
        return type == Type::Cash ? diamondIcon.get() : nullptr;
    }
    std::string GetAnimationUrl(Type type) override { return type == Type::Amazon ? "" : "ui://MultipleReward/Gold"; }
    std::string GetFlyFinishSound(Type) override { return {}; }
    std::string GetRewardSound(Type) override { return {}; }
    int64_t GetCurrentValue(Type type) override {
        if (type == Type::Amazon) return 0;
        return RewardPresenter::Instance()->GetAtomCount(type == Type::Gold ? RewardItemType::Gold : RewardItemType::Cash);
    }
    // Only the latest value per type is kept. Reading shown for a type that was never updated
    // yields 0, since the map's operator[] inserts it.
    void UpdateCurrentText(Type type, int64_t value) override { shown[type] = value; }

    std::map<Type, int64_t> shown;
    ui::GGraphPtr goldIcon, diamondIcon;
};

class CounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::UIPackage::RemoveAllPackages();
        ui::UIPackage::SetRoot(std::filesystem::path(MERGEUP_SOURCE_DIR) / "assets/fairygui");
        ui::UIPackage::AddPackage("MultipleReward");
        root = std::make_shared<ui::GRoot>();
        root->Install(app.app());
        tween::Package::Install(app.app());
        Master::SPlayer::RegisterPresenterClass<RewardPresenter>();
        Master::SPlayer::instance().CheckInit();
        app.Frames(1);
        // The counters come last: they read balances through RewardPresenter::Instance(), which
        // must exist by then, and the config needs the root for its icons.
        config = std::make_shared<RecordingConfig>(*root);
        counters = std::make_unique<RewardRefreshAnimation>(config);
    }
    void TearDown() override {
        // The counters go before the root and the tweens they animate with.
        counters.reset();
        root->Uninstall();
        root.reset();
        tween::Package::KillAll();
        ui::UIPackage::RemoveAllPackages();
    }
    // Takes whole coins and books atoms, 10000 to a coin.
    static void Book(RewardItemType type, int64_t coins, int effect) {
        RewardPresenter::Instance()->AddAtom(type, coins * 10000, effect, RewardPresenter::WayOrdinary);
    }

    testing_support::TestApp app;
    std::shared_ptr<ui::GRoot> root;
    std::shared_ptr<RecordingConfig> config;
    std::unique_ptr<RewardRefreshAnimation> counters;
};

// A booking without effect reaches the counter at once: 100 coins, 1000000 atoms. The one with
// EffectFly changes the balance immediately too, but the counter still shows the old value after a
// second and only then rolls to 1100000.
TEST_F(CounterTest, FlyingCoinsHoldTheCounterUntilTheFirstLandsThenItRollsInWholeCoins) {
    Book(RewardItemType::Gold, 100, RewardPresenter::EffectNone);
    EXPECT_EQ(config->shown[Type::Gold], 1000000) << "no flight pending: shown at once";
    Book(RewardItemType::Gold, 10, RewardPresenter::EffectFly);
    app.Seconds(1);
    EXPECT_EQ(config->shown[Type::Gold], 1000000) << "the coins are still on their way";
    bool wholeCoins = true;
    // Checked in each frame, because a roll over raw atoms would pass through values such as
    // 1043210 and still end on the right number.
    for (int frame = 0; frame < 60; ++frame) {
        app.Frames(1);
        wholeCoins = wholeCoins && config->shown[Type::Gold] % 10000 == 0;
    }
    EXPECT_EQ(config->shown[Type::Gold], 1100000);
    EXPECT_TRUE(wholeCoins);
    // The roll is complete before the flight is: it starts with the first icon, and flyCount
    // reaches 0 when the last has landed.
    app.Seconds(1);
    EXPECT_EQ(counters->entry(Type::Gold).flyCount, 0);
}

// Counters made over stored balances show them at once, and a reward rolls up from them.
TEST_F(CounterTest, CountersStartFromTheStoredBalances) {
    // With the counters gone, the next bookings change only the ledger. The new config starts with
    // an empty map, so the values found in it must come from the new counters reading the
    // balances.
    counters.reset();
    Quarn::Mgr::Instance().Start(std::make_unique<Quarn::DefaultProxy>());  // bookings are tracked
    Book(RewardItemType::Gold, 12345, RewardPresenter::EffectNone);
    // Booked directly, because Book takes whole coins and 1200 atoms are only 0.12.
    RewardPresenter::Instance()->AddAtom(RewardItemType::Cash, 1200, RewardPresenter::EffectNone,
                                         RewardPresenter::WayOrdinary);
    config = std::make_shared<RecordingConfig>(*root);
    counters = std::make_unique<RewardRefreshAnimation>(config);
    EXPECT_EQ(config->shown[Type::Gold], 123450000);
    EXPECT_EQ(config->shown[Type::Cash], 1200);
    Book(RewardItemType::Gold, 5, RewardPresenter::EffectFly);
    // Half a second in, the roll may or may not have begun, so only the lower bound is certain. A
    // counter starting from 0 would fall below it.
    app.Seconds(0.5);
    EXPECT_GE(config->shown[Type::Gold], 123450000) << "the roll starts from the stored balance, not from 0";
    app.Seconds(2);
    EXPECT_EQ(config->shown[Type::Gold], 123500000);
}

// The booking is of type Amazon but its flight is kept in the Cash entry, whose icon is the
// diamond. Five coins give a flyCount of 10, so the field counts flying icons, not coins.
TEST_F(CounterTest, AnAmazonBookingWithEffectAnimatesTheDiamondCounter) {
    Book(RewardItemType::Amazon, 5, RewardPresenter::EffectFly);
    EXPECT_EQ(counters->entry(Type::Cash).flyCount, 10);
    EXPECT_EQ(counters->entry(Type::Amazon).flyCount, 0);
    app.Seconds(2);
    EXPECT_EQ(counters->entry(Type::Cash).flyCount, 0) << "every icon landed";
}

}  // namespace
