/*
 * Registers a set of recording presenters with the shared SPlayer, boots it on request and steps
 * it with chosen frame times. Hooks land in one list shared by all presenters, so a test can check
 * the order across classes as well as within one. SetUp registers but does not boot, which leaves
 * a test room to change something first, such as making one presenter fail; after Boot, time moves
 * through Frame or Seconds, and the results are read from Calls, CallsOf and the two log lists.
 */
#pragma once
// A headless app whose player runtime is driven frame by frame with exact frame times, and test
// presenters shaped like the game's (priorities, listeners) that write down every hook they get.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "presenter/runtime/Presenter.h"
#include "presenter/runtime/SEventDispatch.h"
#include "presenter/runtime/SPlayer.h"
#include "presenter/util/Util.h"
#include "support/TestApp.h"

namespace presenter_test {

// Every hook the test presenters got, as "Name.Hook", in order.
inline std::vector<std::string>& Calls() {
    // Lives as long as the process, so entries outlast a test; SetUp empties it.
    static std::vector<std::string> calls;
    return calls;
}

enum class TestEvent { Changed = 0 };
class TestListener : public Master::SEventDispatch<TestEvent> {};

// T is the derived class itself, which lets the shared hooks reach its kName without a virtual
// call.
template <class T, int priority>
class Recording : public Master::Presenter<T> {
public:
    int Priority() override { return priority; }
    void OnAwake() override { Record("OnAwake"); }
    void OnInit() override { Record("OnInit"); }
    void OnEnter() override { Record("OnEnter"); }
    void OnEnterMainScene() override { Record("OnEnterMainScene"); }
    void OnSecondTick() override { Record("OnSecondTick"); }
    void OnNewDay() override { Record("OnNewDay"); }
    void OnOfflineTimeTick(int64_t offlineTime) override { Record("OnOfflineTimeTick:" + std::to_string(offlineTime)); }
    // Counted instead of recorded, since an entry for every frame would bury the other hooks in
    // the list.
    void Update(float) override { ++updates; }

    int updates = 0;

private:
    void Record(const std::string& hook) { Calls().push_back(std::string(T::kName) + "." + hook); }
};

class RewardLike : public Recording<RewardLike, 0> {
public:
    static constexpr const char* kName = "Reward";
    TestListener listener;
};
class AdLike : public Recording<AdLike, 1000> {
public:
    static constexpr const char* kName = "Ad";
    TestListener listener;
};
class RedeemLike : public Recording<RedeemLike, 0> {
public:
    static constexpr const char* kName = "Redeem";
    // Reached through a method, where the other classes with a listener expose it as a field.
    TestListener& listener() { return _listener; }

private:
    TestListener _listener;
};
class SkinLike : public Recording<SkinLike, 0> {
public:
    static constexpr const char* kName = "Skin";
    TestListener listener;
};
class EvaluateLike : public Recording<EvaluateLike, 0> {
public:
    static constexpr const char* kName = "Evaluate";
};
class CoreLike : public Recording<CoreLike, 100> {
public:
    static constexpr const char* kName = "Core";
    TestListener listener;
};
// Fails to be created while `fail` is set.
class FailingLike : public Recording<FailingLike, 0> {
public:
    static constexpr const char* kName = "Failing";
    static inline bool fail = false;
    FailingLike() {
        // Thrown from the constructor, so no object of this class comes into being while the flag
        // is set.
        if (fail) throw std::runtime_error("cannot create");
    }
};

// In the order of the game's table, with the failing one last.
inline void RegisterTestPresenters() {
    // The priorities in this order are 0, 1000, 0, 0, 0, 100, 0, so registration order and
    // priority order differ and a test can tell which one was followed.
    Master::SPlayer::RegisterPresenterClass<RewardLike>();
    Master::SPlayer::RegisterPresenterClass<AdLike>();
    Master::SPlayer::RegisterPresenterClass<RedeemLike>();
    Master::SPlayer::RegisterPresenterClass<SkinLike>();
    Master::SPlayer::RegisterPresenterClass<EvaluateLike>();
    Master::SPlayer::RegisterPresenterClass<CoreLike>();
    Master::SPlayer::RegisterPresenterClass<FailingLike>();
}

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestPresenters();
        Calls().clear();
        // Errors go to their own list and every other level to `lines`, so a test can require that
        // no error was logged.
        engine::log::SetSink([this](engine::log::Level level, std::string_view line) {
            (level == engine::log::Level::Error ? errors : lines).emplace_back(line);
        });
    }
    void TearDown() override {
        engine::log::SetSink({});
        Master::Util::SetIsLog(false);
        // The flag is static and would otherwise make creation fail in later tests too.
        FailingLike::fail = false;
    }

    static Master::SPlayer& Player() { return Master::SPlayer::instance(); }
    static void Boot() { Player().CheckInit(); }
    // One frame of `seconds` (at most a third of a second), stepped by the runtime alone.
    static void Frame(double seconds) {
        // The clock moves first, so that Update works with this frame's time and not the previous
        // one's.
        engine::Time::BeginFrame(seconds);
        Player().Update();
    }
    static void Seconds(int seconds) {
        // Four quarter-second frames per second: 3 seconds are 12 frames.
        for (int i = 0; i < seconds * 4; ++i) Frame(0.25);
    }
    std::vector<std::string> CallsOf(std::string_view hook) const {
        std::vector<std::string> found;
        // Matches the end of the entry from the dot on, so "OnEnter" finds "Ad.OnEnter" but not
        // "Ad.OnEnterMainScene". The offline hook carries its value, so it has to be asked for as
        // "OnOfflineTimeTick:60".
        for (const std::string& call : Calls())
            if (call.ends_with(std::string(".") + std::string(hook))) found.push_back(call);
        return found;
    }

    testing_support::TestApp app;
    std::vector<std::string> lines, errors;
};

}  // namespace presenter_test
