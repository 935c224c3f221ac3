/*
 * Checks how SysManager loads, looks up and ticks systems, and how its frame object lives through
 * scene loads and restarts. The probe systems below append to the global g_calls or keep what they
 * saw during their init, and the tests compare that with the expected order. SetUp empties
 * g_calls, since entries of an earlier test would otherwise stay in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameTest.h"
#include "frame/sys_manager/ObjectBase.h"
#include "frame/sys_manager/SysManager.h"
#include "engine/Time.h"
#include "frame/utils/GameUtlis.h"

namespace {

using KXBASE::SysEnum;
using KXBASE::SysManager;

std::vector<std::string> g_calls;

// Each Id gives a distinct class with its own tag in the log, so a lookup as the wrong Probe can
// fail its cast.
template <int Id>
class Probe : public KXBASE::ISys {
public:
    void _InitSys() override {
        ++inits;
        g_calls.push_back("init" + std::to_string(Id));
    }
    void _UpdateSys() override { g_calls.push_back("update" + std::to_string(Id)); }
    int inits = 0;
};

// Looks itself up while it initialises.
class SelfSeeking : public KXBASE::ISys {
public:
    void _InitSys() override {
        foundSelf = SysManager::GetSys<SelfSeeking>(SysEnum::NetSys).get() == this;
        registeredDuringInit = SysManager::Sys().size();
    }
    // Starts true, and the count below at 99, so the false and 0 the test expects can only come
    // from _InitSys having run.
    bool foundSelf = true;
    std::size_t registeredDuringInit = 99;
};

// Loads another system from its own tick.
class Loader : public KXBASE::ISys {
public:
    void _UpdateSys() override {
        g_calls.push_back("loader");
        // Runs on each tick, but only the first call creates a Probe<9>; from then on the key is
        // taken.
        SysManager::LoadSys<Probe<9>>(SysEnum::AssetsBundleSys);
    }
};

struct SysManagerTest : frame_test::FrameTest {
    void SetUp() override {
        FrameTest::SetUp();
        App();
        g_calls.clear();
    }
};

TEST_F(SysManagerTest, LoadingTwiceKeepsTheFirstAndNeverInitialisesTheSecond) {
    SysManager::LoadSys<Probe<1>>(SysEnum::EventSys);
    auto first = SysManager::GetSys<Probe<1>>(SysEnum::EventSys);
    SysManager::LoadSys<Probe<1>>(SysEnum::EventSys);
    EXPECT_EQ(SysManager::GetSys<Probe<1>>(SysEnum::EventSys), first);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(g_calls, std::vector<std::string>{"init1"});
    EXPECT_EQ(SysManager::Sys().size(), 1u);
    // The second message ends with the whole text of the first, so both counts can be 1 only if
    // Count compares entire messages.
    EXPECT_EQ(Count("加載EventSys系統"), 1);
    EXPECT_EQ(Count("已經加載EventSys系統"), 1);
}

TEST_F(SysManagerTest, GetSysOfAnUnloadedKeyIsAFreshUnregisteredSystem) {
    auto a = SysManager::GetSys<Probe<2>>(SysEnum::PoolSys);
    auto b = SysManager::GetSys<Probe<2>>(SysEnum::PoolSys);
    ASSERT_NE(a, nullptr);
    // Nothing is stored under the key, so state kept in such a system is gone at the next lookup.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->inits, 0);
    EXPECT_TRUE(SysManager::Sys().empty());
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(SysManagerTest, GetSysAsTheWrongClassIsAnError) {
    SysManager::LoadSys<Probe<1>>(SysEnum::EventSys);
    EXPECT_THROW(SysManager::GetSys<Probe<2>>(SysEnum::EventSys), std::bad_cast);
}

TEST_F(SysManagerTest, ASystemIsRegisteredOnlyAfterItsInit) {
    SysManager::LoadSys<SelfSeeking>(SysEnum::NetSys);
    auto system = SysManager::GetSys<SelfSeeking>(SysEnum::NetSys);
    // The lookup inside _InitSys returned another, fresh object, because the key was still free. A
    // system can't reach itself through GetSys while it initialises.
    EXPECT_FALSE(system->foundSelf);
    EXPECT_EQ(system->registeredDuringInit, 0u);
    EXPECT_EQ(SysManager::Sys().size(), 1u);
}

TEST_F(SysManagerTest, TheFrameTicksSystemsInLoadOrderOncePerFrame) {
    SysManager::InitSys();
    SysManager::LoadSys<Probe<3>>(SysEnum::GameSys);
    SysManager::LoadSys<Probe<1>>(SysEnum::AudioSys);
    SysManager::LoadSys<Loader>(SysEnum::InputSys);
    g_calls.clear();
    // Probe<9> joins the list while the list is being walked, so the pass has to cope with growth
    // under it.
    App().Frames(2);
    // The system loaded during the first pass is ticked in that pass; loading it again only logs.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"update3", "update1", "loader", "init9", "update9", "update3",
                                                 "update1", "loader", "update9"}));
}

TEST_F(SysManagerTest, TheFrameObjectIsCreatedOnceAndOutlivesSceneLoads) {
    // The scene's builder adds nothing, so a frame object found after the load must be the one
    // from before.
    App().app().scenes().Register("Other", [](engine::SceneManager&) {});
    SysManager::InitSys();
    auto* frame = SysManager::SysGame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->name(), "KXFramwork");
    EXPECT_EQ(frame->GetComponent<KXBASE::ObjectBase>(), SysManager::ObjectBase());
    SysManager::InitSys();
    EXPECT_EQ(App().app().scenes().objectCount(), 1u);
    EXPECT_EQ(Count("初始化系统！"), 1);
    App().app().scenes().LoadScene("Other");
    App().Frames(1);
    EXPECT_EQ(App().app().scenes().Find("KXFramwork"), frame);
}

TEST_F(SysManagerTest, ANewProcessStartsWithoutFrameOrSystems) {
    SysManager::InitSys();
    SysManager::LoadSys<Probe<1>>(SysEnum::EventSys);
    App().Restart();
    EXPECT_EQ(SysManager::SysGame(), nullptr);
    EXPECT_EQ(SysManager::ObjectBase(), nullptr);
    EXPECT_TRUE(SysManager::Sys().empty());
    // Whatever makes InitSys act only once must be reset by the restart too, or no frame object
    // would appear here.
    SysManager::InitSys();
    EXPECT_NE(App().app().scenes().Find("KXFramwork"), nullptr);
}

TEST_F(SysManagerTest, WaitsOnTheFrameCountGameTime) {
    SysManager::InitSys();
    int calls = 0;
    // At half speed, 0.9 s of running gives 0.45 s of game time, short of the 0.5 s wait; 1.1 s
    // gives 0.55 s and the callback runs.
    engine::Time::SetTimeScale(0.5f);
    SysManager::ObjectBase()->StartCortinue(KXBASE::GameUtlis::Wait(0.5f, [&] { ++calls; }));
    SysManager::ObjectBase()->StartCortinue(KXBASE::GameUtlis::Wait(0.1f, nullptr));
    App().Seconds(0.9);
    EXPECT_EQ(calls, 0);
    App().Seconds(0.2);
    EXPECT_EQ(calls, 1);
    // The scale is static engine state, so it is put back for later tests.
    engine::Time::SetTimeScale(1);
}

}  // namespace
