/*
 * Checks pools that create UI objects or engine objects on demand, hide them when they are
 * returned and hand them out again. A pool is created under a name, and objects inside it are
 * matched by their own name, so one pool can hold several kinds. The tests compare pointers to
 * tell a reused object from a new one, and hold on to the earlier objects while doing so.
 */
#include <gtest/gtest.h>

#include "FrameTest.h"
#include "UiPackages.h"
#include "frame/pool_sys/PoolConfig.h"
#include "frame/pool_sys/PoolSys.h"

namespace {

using namespace KXBASE;

struct PoolSysTest : frame_test::FrameTest {
    void SetUp() override {
        FrameTest::SetUp();
        packages.Write("Game", {"Block", "InputBlock"});
        packages.Write("EffectView", {"BlockLight", "BlockCombine", "BlockLevel"});
        ui::UIPackage::AddPackage("Game");
        ui::UIPackage::AddPackage("EffectView");
    }
    frame_test::UiPackages packages;
    PoolSys pools;
};

TEST_F(PoolSysTest, CreatingAPoolTwiceGivesTheSamePool) {
    auto blocks = pools.CreatPool<BlockPool>(PoolConfig::BlockPool);
    EXPECT_EQ(pools.CreatPool<BlockPool>(PoolConfig::BlockPool), blocks);
    EXPECT_EQ(pools.GetPool<BlockPool>(PoolConfig::BlockPool), blocks);
    EXPECT_EQ(Count("创建池子成功,池子名称:  BlockPool"), 1);
    // A name stays tied to the type it was created with; asking for another type throws and does
    // not replace the pool.
    EXPECT_THROW(pools.CreatPool<HighLightPool>(PoolConfig::BlockPool), std::bad_cast);
}

TEST_F(PoolSysTest, GetPoolOfAnUnknownNameIsAFreshUnregisteredPool) {
    auto stray = pools.GetPool<InputBlockPool>(PoolConfig::InputBlockPool);
    ASSERT_NE(stray, nullptr);
    // Each lookup of an unregistered name builds another pool. Objects returned to such a pool are
    // not found through a later lookup, so CreatPool has to come first.
    EXPECT_NE(pools.GetPool<InputBlockPool>(PoolConfig::InputBlockPool), stray);
    EXPECT_NE(pools.CreatPool<InputBlockPool>(PoolConfig::InputBlockPool), stray);
}

TEST_F(PoolSysTest, ARecycledObjectIsHandedOutAgainVisible) {
    auto blocks = pools.CreatPool<BlockPool>(PoolConfig::BlockPool);
    auto board = std::make_shared<ui::GComponent>();
    packages.root().AddChild(board);

    auto first = blocks->GetFGobj("ui://Game/Block");
    ASSERT_NE(first, nullptr);
    // The object is named after its full address, which is the key a later request is matched
    // against.
    EXPECT_EQ(first->name(), "ui://Game/Block");
    EXPECT_TRUE(first->visible());
    board->AddChild(first);
    auto second = blocks->GetFGobj("ui://Game/Block");
    EXPECT_NE(second, first);

    blocks->RecycleGObj(first);
    EXPECT_FALSE(first->visible());
    EXPECT_EQ(first->parent(), board.get());   // kept in its parent while pooled
    // Taking the object back also undoes the hiding done by RecycleGObj.
    EXPECT_EQ(blocks->GetFGobj("ui://Game/Block"), first);
    EXPECT_TRUE(first->visible());
    EXPECT_NE(blocks->GetFGobj("ui://Game/Block"), first);   // taken: the list is empty again
}

TEST_F(PoolSysTest, FreeObjectsAreHandedOutInTheOrderTheyCameBack) {
    auto blocks = pools.CreatPool<BlockPool>(PoolConfig::BlockPool);
    auto a = blocks->GetFGobj("ui://Game/Block");
    auto b = blocks->GetFGobj("ui://Game/Block");
    // b goes back first and so comes out first: the free list works as a queue, not as a stack.
    blocks->RecycleGObj(b);
    blocks->RecycleGObj(a);
    EXPECT_EQ(blocks->GetFGobj("ui://Game/Block"), b);
    EXPECT_EQ(blocks->GetFGobj("ui://Game/Block"), a);
}

TEST_F(PoolSysTest, AMixedPoolNeverHandsOutAnotherKindByName) {
    auto lights = pools.CreatPool<HighLightPool>(PoolConfig::HighLightPool);
    const std::string light = "ui://EffectView/BlockLight", combine = "ui://EffectView/BlockCombine",
                      level = "ui://EffectView/BlockLevel";
    auto l = lights->GetAppointFObj(light);
    auto c = lights->GetAppointFObj(combine);
    ASSERT_NE(l, nullptr);
    ASSERT_NE(c, nullptr);
    lights->RecycleGObj(l);
    lights->RecycleGObj(c);
    // Two objects of other kinds are free at this point. Handing out whichever is first would give
    // a light for a level, so a new one must be made.
    auto newLevel = lights->GetAppointFObj(level);
    EXPECT_NE(newLevel, l);
    EXPECT_NE(newLevel, c);
    EXPECT_EQ(newLevel->name(), level);
    // The light was returned before it, so the search has to go past the first free entry to the
    // matching one.
    EXPECT_EQ(lights->GetAppointFObj(combine), c);
    EXPECT_EQ(lights->GetAppointFObj(light), l);
    EXPECT_NE(lights->GetAppointFObj(light), l);
}

TEST_F(PoolSysTest, AnUnknownUrlGivesNothing) {
    auto blocks = pools.CreatPool<BlockPool>(PoolConfig::BlockPool);
    // The first address names a missing item in a known package, the second an unknown package.
    // Both give null, which callers have to check for.
    EXPECT_EQ(blocks->GetFGobj("ui://Game/Missing"), nullptr);
    EXPECT_EQ(blocks->GetAppointFObj("ui://Nowhere/Block"), nullptr);
}

TEST_F(PoolSysTest, EngineObjectsRestInactiveAndComeBackByName) {
    auto& scenes = App().app().scenes();
    scenes.RegisterPrefab("Game/Spark", [](engine::GameObject&) {});
    scenes.RegisterPrefab("Game/Smoke", [](engine::GameObject&) {});
    auto effects = pools.CreatPool<LightEffectPool>(PoolConfig::LightEffectPool);
    // GetAppointObj takes the bare name and finds the prefab registered as "Game/Spark", while
    // GetObj further down takes the full path.
    engine::GameObject* spark = effects->GetAppointObj("Spark");
    engine::GameObject* smoke = effects->GetAppointObj("Smoke");
    ASSERT_TRUE(spark && smoke);
    EXPECT_EQ(spark->name(), "Spark");
    effects->RecycleObj(*spark);
    effects->RecycleObj(*smoke);
    EXPECT_FALSE(spark->activeSelf());
    // Besides being switched off, a returned object is parked at this position, so whoever takes
    // it out has to place it again.
    EXPECT_EQ(spark->transform.localPosition, (engine::Vector3{0, 6, 0}));
    EXPECT_EQ(effects->GetAppointObj("Smoke"), smoke) << "fetched by name past another kind";
    EXPECT_TRUE(smoke->activeSelf());
    // The spark is destroyed while the pool still lists it as free, so the pool has to notice that
    // its entry is dead.
    scenes.Destroy(*spark);
    App().Frames(1);
    // Counted after the frame, when the destroyed spark no longer distorts the number. The count
    // is used because a new object could land at the old address, which makes comparing pointers
    // unreliable.
    std::size_t before = scenes.objectCount();
    engine::GameObject* fresh = effects->GetObj("Game/Spark");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(scenes.objectCount(), before + 1) << "a destroyed pooled object is never handed out: a new one is made";
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_EQ(effects->GetObj("Game/Missing"), nullptr);
}

}  // namespace
