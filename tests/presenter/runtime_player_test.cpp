/*
 * Boots a runtime inside a test app and checks how it starts its presenters, runs a frame, pauses,
 * and handles time. The fake presenters write each hook call to one shared log as "Name.Hook",
 * read whole through Calls() or by hook through CallsOf(), while errors and log lines are
 * collected apart. Seven presenters take part, so a hook that reaches them all once adds seven
 * entries. Most tests boot first and then move time with Frame, Seconds or app.Frames; several
 * clear the log in between so that a count covers only what follows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "presenter/clock/SDateManager.h"
#include "presenter/runtime/SPlayerComponent.h"
#include "RuntimeTest.h"

namespace presenter_test {
namespace {

using Master::SPlayer;
using Names = std::vector<std::string>;

using PlayerBoot = RuntimeTest;

TEST_F(PlayerBoot, InitialisesByDescendingPriorityAndKeepsTableOrderForEqualOnes) {
    Boot();
    const Names order{"Ad", "Core", "Reward", "Redeem", "Skin", "Evaluate", "Failing"};
    // Appends the hook name to every presenter name, which gives the block of calls expected for
    // one hook.
    auto with = [&](const std::string& hook) {
        Names names;
        for (const std::string& name : order) names.push_back(name + "." + hook);
        return names;
    };
    // The hooks come in blocks: all seven OnAwake calls, then all OnInit, then all OnEnter, 21
    // entries in all. A presenter may therefore count on the others having been awoken when its
    // own OnInit runs.
    Names expected = with("OnAwake");
    for (const char* hook : {"OnInit", "OnEnter"})
        for (const std::string& call : with(hook)) expected.push_back(call);
    EXPECT_EQ(Calls(), expected);
    EXPECT_TRUE(Player().isInitValid());
}

// The count stays at seven, one OnInit for each presenter, although Boot ran twice.
TEST_F(PlayerBoot, SecondCheckInitDoesNothing) {
    Boot();
    Boot();
    EXPECT_EQ(CallsOf("OnInit").size(), 7u);
    app.Frames(1);
    engine::GameObject* object = app.app().scenes().Find("[GPlayer]");
    // An assertion that stops the test, because the next line dereferences the pointer.
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->GetComponent<SPlayer::SPlayerComponent>(), nullptr);
}

// Asking for a presenter ahead of the boot creates it but runs none of its hooks. The boot must
// then take over that same object, or callers holding the early pointer would talk to a presenter
// that was not initialised.
TEST_F(PlayerBoot, PresenterReachedBeforeBootIsTheOneBootInitialises) {
    CoreLike* early = CoreLike::Instance();
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(Calls().empty());
    Boot();
    EXPECT_EQ(CoreLike::Instance(), early);
    EXPECT_EQ(SPlayer::GetPresenter<CoreLike>(), early);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Core.OnInit"), 1);
    EXPECT_EQ(Calls()[1], "Core.OnAwake");  // its priority still places it
}

// One presenter that fails must not stop the boot: the other six still get OnInit, and the failed
// one is not registered.
TEST_F(PlayerBoot, PresenterThatCannotBeCreatedIsReportedAndSkipped) {
    FailingLike::fail = true;
    Boot();
    EXPECT_EQ(CallsOf("OnInit").size(), 6u);
    EXPECT_FALSE(SPlayer::HasPresenter(typeid(FailingLike)));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot create"), std::string::npos);

    // Asking again tries to create it again, so a second error is added to the first. The failure
    // is not remembered either: once the static flag is off, the next call succeeds.
    EXPECT_EQ(FailingLike::Instance(), nullptr);
    EXPECT_EQ(errors.size(), 2u);
    FailingLike::fail = false;
    EXPECT_NE(FailingLike::Instance(), nullptr);
}

TEST_F(PlayerBoot, RunnerObjectSurvivesSceneLoads) {
    // The scene's build callback creates "thing", so finding that object later proves the load
    // really took place and the runner's survival means something.
    app.app().scenes().Register("Other", [](engine::SceneManager& scenes) { scenes.CreateGameObject("thing"); });
    Boot();
    app.app().scenes().LoadScene("Other");
    app.Frames(2);
    EXPECT_NE(app.app().scenes().Find("[GPlayer]"), nullptr);
    EXPECT_NE(app.app().scenes().Find("thing"), nullptr);
}

// A restarted app is a new process: nothing of the last run's runtime is left.
TEST_F(PlayerBoot, RestartedAppBootsAFreshRuntime) {
    Boot();
    RewardLike::Instance();
    // Leaves a paused state behind, so that the restart has something to reset besides the
    // presenters.
    SPlayer::SetIsRunning(false);
    app.Restart();
    EXPECT_FALSE(Player().isInitValid());
    EXPECT_TRUE(SPlayer::isRunning());
    // Drops the calls of the first boot; without this the count below would be 14.
    Calls().clear();
    Boot();
    EXPECT_EQ(CallsOf("OnInit").size(), 7u);
    EXPECT_EQ(SPlayer::GetPresenter<RewardLike>(), RewardLike::Instance());
}

using PlayerFrame = RuntimeTest;

// An update callback may be registered before the boot, but a frame does not call it yet.
TEST_F(PlayerFrame, NothingRunsBeforeBoot) {
    int updates = 0;
    SPlayer::AddUpdate(this, [&] { ++updates; });
    Frame(0.25);
    EXPECT_EQ(updates, 0);
}

TEST_F(PlayerFrame, StepsTimersChainListenersAndPresentersEveryFrame) {
    Boot();
    Names order;
    // The interval equals the frame length, so the timer is due in the very first frame, and its
    // run count of 1 keeps it out of the second.
    SPlayer::timer().SetTimer(0.25f, [&] { order.push_back("timer"); }, "t", 1);
    SPlayer::AddUpdate(this, [&] { order.push_back("chain"); });
    SPlayer::listener().OnUpdate(this, [&] { order.push_back("listener"); });
    Frame(0.25);
    EXPECT_EQ(order, (Names{"timer", "chain", "listener"}));
    EXPECT_EQ(AdLike::Instance()->updates, 1);
    Frame(0.25);
    EXPECT_EQ(AdLike::Instance()->updates, 2);
}

// Adding a callback for an owner that already has one drops the old entry and appends the new one.
// Here a, b becomes b, a2, so the owner loses its former place.
TEST_F(PlayerFrame, UpdateChainKeepsOneEntryPerOwnerAtTheEnd) {
    Boot();
    Names order;
    // Only the addresses matter: they serve as two distinct owner keys.
    const int a = 0, b = 0;
    SPlayer::AddUpdate(&a, [&] { order.push_back("a"); });
    SPlayer::AddUpdate(&b, [&] { order.push_back("b"); });
    SPlayer::AddUpdate(&a, [&] { order.push_back("a2"); });
    SPlayer::AddUpdate(&b, nullptr);  // ignored
    Frame(0.25);
    EXPECT_EQ(order, (Names{"b", "a2"}));
    SPlayer::RemoveUpdate(&b);
    order.clear();
    Frame(0.25);
    EXPECT_EQ(order, Names{"a2"});
}

// A 2.5-second frame (a scaled one) gives one tick now and one in each following frame while the
// excess lasts.
TEST_F(PlayerFrame, AtMostOneSecondTickPerFrame) {
    Boot();
    int ticks = 0;
    SPlayer::listener().OnSecondTick(this, [&] { ++ticks; });
    // The scale turns the 0.25-second frame into 2.5 seconds. The first tick uses one second and
    // leaves 1.5.
    engine::Time::SetTimeScale(10);
    Frame(0.25);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(CallsOf("OnSecondTick").size(), 7u);
    // With scale 0 the next frames add no time, so ticks can come only from what is left: 1.5 pays
    // for one more and leaves 0.5, which is too little for a third.
    engine::Time::SetTimeScale(0);
    Frame(0.25);
    EXPECT_EQ(ticks, 2);
    Frame(0.25);
    EXPECT_EQ(ticks, 2);
    // The scale is static and would otherwise carry over into later tests.
    engine::Time::SetTimeScale(1);
}

using PlayerState = RuntimeTest;

// No boot is needed for the running state. Setting the value it already has publishes nothing, so
// the two calls with false count as one change.
TEST_F(PlayerState, EachChangeOfTheRunningStateIsPublishedOnce) {
    int changes = 0;
    SPlayer::listener().OnRunningChange(this, [&] { ++changes; });
    SPlayer::SetIsRunning(false);
    SPlayer::SetIsRunning(false);
    EXPECT_EQ(changes, 1);
    SPlayer::SetIsRunning(true);
    EXPECT_EQ(changes, 2);

    // Pauses are counted: two adds and one cost leave one pause, and only the second cost resumes
    // the game. The listener hears the first add and the last cost, which takes changes from 2 to
    // 4.
    SPlayer::AddPauseGame();
    SPlayer::AddPauseGame();
    SPlayer::CostPauseGame();
    EXPECT_FALSE(SPlayer::isRunning());
    SPlayer::CostPauseGame();
    EXPECT_TRUE(SPlayer::isRunning());
    EXPECT_EQ(changes, 4);

    // Not clamped: an unmatched cost lets the next pause pass.
    SPlayer::CostPauseGame();
    // The count goes from -1 to 0 here, and 0 means running.
    SPlayer::AddPauseGame();
    EXPECT_TRUE(SPlayer::isRunning());

    // The other tag pauses by itself, even with the count at 0.
    SPlayer::SetIsPauseGameOtherTag(true);
    EXPECT_FALSE(SPlayer::isRunning());
    EXPECT_EQ(changes, 5);
}

TEST_F(PlayerState, RunningStateLineIsWrittenWhenLogging) {
    Master::Util::SetIsLog(true);
    SPlayer::AddPauseGame();
    ASSERT_FALSE(lines.empty());
    // The whole line is compared, so its format is fixed too: the state is written as a number and
    // the flag as a capitalised word.
    EXPECT_EQ(lines.back(), "UpdateRunningState->runningState:0, pauseGame:1, isPauseGameOtherTag:False");
}

// The early listener is kept and hears both the finish and the later emit, hence 2. The late one
// is called during its own registration and not stored, so the emit leaves it at 1.
TEST_F(PlayerState, GameInitFinishListenersAfterTheFactRunAtOnceAndAreNotKept) {
    int before = 0, after = 0;
    SPlayer::listener().OnGameInitFinish(this, [&] { ++before; });
    Player().OnGameInitFinish();
    SPlayer::listener().OnGameInitFinish(this, [&] { ++after; });
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    SPlayer::listener().EmitEvent(SPlayer::EventType::OnGameInitFinish);
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 1);
}

// The same owner listens in three presenters and in the player's own container. After the removal
// all four events are emitted, and the single call heard comes from the entry owned by &heard.
TEST_F(PlayerState, RemoveAllListenerClearsTheOwnerFromEveryContainer) {
    Boot();
    int heard = 0;
    auto hear = [&] { ++heard; };
    RewardLike::Instance()->listener.Add(this, TestEvent::Changed, hear);
    RedeemLike::Instance()->listener().Add(this, TestEvent::Changed, hear);
    CoreLike::Instance()->listener.Add(this, TestEvent::Changed, hear);
    CoreLike::Instance()->listener.Add(&heard, TestEvent::Changed, hear);  // another owner stays
    SPlayer::listener().OnNewDay(this, hear);
    SPlayer::RemoveAllListener(this);
    RewardLike::Instance()->listener.EmitEvent(TestEvent::Changed);
    RedeemLike::Instance()->listener().EmitEvent(TestEvent::Changed);
    CoreLike::Instance()->listener.EmitEvent(TestEvent::Changed);
    SPlayer::listener().EmitEvent(SPlayer::EventType::OnNewDay);
    EXPECT_EQ(heard, 1);
}

// Entering is not a one-time event: two entries times seven presenters give 14 calls.
TEST_F(PlayerState, EnteringTheMainSceneReachesEveryPresenterEachTime) {
    Boot();
    Calls().clear();
    Player().OnEnterMainScene();
    Player().OnEnterMainScene();
    EXPECT_EQ(CallsOf("OnEnterMainScene").size(), 14u);
    EXPECT_EQ(Calls().front(), "Ad.OnEnterMainScene");
}

using PlayerTime = RuntimeTest;

TEST_F(PlayerTime, TimeRequestsAreAnsweredFromNetworkTimeOrTheDeviceClock) {
    Boot();
    Seconds(3);
    EXPECT_EQ(SPlayer::curTime(), 0);  // nothing answers network time yet
    EXPECT_FALSE(SPlayer::isTimeOk());

    bool ready = false;
    // The source is a pair of functions: whether network time is available, and the time in
    // milliseconds. 1800000000123 ms becomes 1800000000 s.
    SPlayer::SetNetworkTime({[&] { return ready; }, [] { return int64_t{1800000000123}; }});
    Seconds(10);
    EXPECT_EQ(SPlayer::curTime(), 0);
    ready = true;
    Seconds(10);
    // A lower bound, since the clock may have run on after the answer came in.
    EXPECT_GE(SPlayer::curTime(), 1800000000);
    EXPECT_TRUE(SPlayer::isTimeOk());

    SPlayer::SetUseNetworkTime(false);
    Player().OnApplicationPause(false);  // forgets the time and asks at once
    EXPECT_EQ(SPlayer::curTime(), Master::Util::localTimeStamp());
}

TEST_F(PlayerTime, OfflineTimeAboveTenSecondsReachesPresenters) {
    const int64_t stored = 1800000000;
    // Saved before the boot, so that the first time answer is measured against it: 1800000100 -
    // 1800000000 gives 100 seconds offline.
    app.prefs().SetString(Master::SDateManager::kSaveKey,
                          Master::SDateManager::GameTimeData{stored, stored, 0, 0}.ToStoreText());
    SPlayer::SetNetworkTime({[] { return true; }, [] { return int64_t{1800000100} * 1000; }});
    Boot();
    Seconds(1);
    EXPECT_EQ(SPlayer::offlineTime(), 100.0f);
    EXPECT_EQ(CallsOf("OnOfflineTimeTick:100").size(), 7u);
    // From here on time passes in steps of about a second, below the limit, so presenters hear no
    // more of it. The test uses values on both sides of the limit, not the limit itself.
    Calls().clear();
    Seconds(2);
    EXPECT_TRUE(CallsOf("OnOfflineTimeTick:1").empty());
}

TEST_F(PlayerTime, NewDayReachesPresentersThenListeners) {
    SPlayer::SetNetworkTime({[] { return true; }, [] { return int64_t{1800000000} * 1000; }});
    Boot();
    Calls().clear();
    // The listener writes to the same log as the presenters, which makes the order between them
    // visible.
    SPlayer::listener().OnNewDay(this, [] { Calls().push_back("listener"); });
    Seconds(1);
    Names newDay;
    // The second that passes also logs second ticks; they are dropped so that seven new-day calls
    // and the listener's entry remain.
    std::copy_if(Calls().begin(), Calls().end(), std::back_inserter(newDay),
                 [](const std::string& call) { return !call.ends_with("OnSecondTick"); });
    ASSERT_EQ(newDay.size(), 8u);  // the first run begins a new day
    EXPECT_EQ(newDay.front(), "Ad.OnNewDay");
    EXPECT_EQ(newDay.back(), "listener");
}

}  // namespace
}  // namespace presenter_test
