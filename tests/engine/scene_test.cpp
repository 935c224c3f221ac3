/*
 * Drives a SceneManager by hand and compares the order in which components get their callbacks.
 * Probe components append their tag and the callback's name to one shared list, so a whole
 * lifecycle can be checked as a single vector. The fixture empties that list, resets Time and
 * registers two scenes, A and B, which build one probed object each. Loading a scene runs Awake at
 * once, while Start and Update come with the Frame helper. Several tests clear the list after
 * their setup, so the expected vector holds just the calls that follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Time.h"

namespace {

using namespace engine;

// Lives outside the fixture because the scene builders and prefab functions that create probes
// capture nothing of it.
std::vector<std::string> g_calls;

class Probe : public Behaviour {
public:
    explicit Probe(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { g_calls.push_back(tag_ + ".Awake"); }
    void Start() override { g_calls.push_back(tag_ + ".Start"); }
    void Update() override { g_calls.push_back(tag_ + ".Update"); }
    void OnApplicationPause(bool p) override { g_calls.push_back(tag_ + (p ? ".Pause" : ".Resume")); }
    void OnApplicationFocus(bool f) override { g_calls.push_back(tag_ + (f ? ".Focus" : ".Blur")); }
    void OnApplicationQuit() override { g_calls.push_back(tag_ + ".Quit"); }
    void OnDestroy() override { g_calls.push_back(tag_ + ".Destroy"); }

private:
    std::string tag_;
};

struct SceneTest : ::testing::Test {
    SceneManager scenes;
    void SetUp() override {
        g_calls.clear();
        Time::Reset();
        scenes.Register("A", [](SceneManager& s) { s.CreateGameObject("a").AddComponent<Probe>("a"); });
        scenes.Register("B", [](SceneManager& s) { s.CreateGameObject("b").AddComponent<Probe>("b"); });
    }
    // Time moves on before the tick, so callbacks run with the delta of their own frame, here one
    // sixtieth of a second.
    void Frame() {
        Time::BeginFrame(1.0 / 60);
        scenes.Tick();
    }
};

TEST_F(SceneTest, LifecycleOrder) {
    scenes.LoadScene("A");
    // Start is not in the list yet: it waits for the first frame, where it precedes that frame's
    // Update. Two frames therefore give one Start and two Updates.
    EXPECT_EQ(g_calls, std::vector<std::string>{"a.Awake"});
    Frame();
    Frame();
    scenes.BroadcastPause(true);
    scenes.BroadcastPause(false);
    scenes.BroadcastFocus(false);
    scenes.Shutdown();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.Start", "a.Update", "a.Update", "a.Pause", "a.Resume",
                                                 "a.Blur", "a.Quit", "a.Destroy"}));
}

TEST_F(SceneTest, LoadingASceneReplacesAllButPersistentObjects) {
    scenes.LoadScene("A");
    auto& keeper = scenes.CreateGameObject("keeper");
    keeper.AddComponent<Probe>("k");
    scenes.DontDestroyOnLoad(keeper);
    Frame();
    g_calls.clear();
    scenes.LoadScene("B");
    // The old object goes before the new one wakes. The keeper's probe adds nothing, so a
    // persistent object gets neither a Destroy nor a second Awake from a load.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Destroy", "b.Awake"}));
    EXPECT_EQ(scenes.Find("a"), nullptr);
    EXPECT_NE(scenes.Find("keeper"), nullptr);
    EXPECT_EQ(scenes.activeScene(), "B");
    EXPECT_FALSE(scenes.LoadScene("missing"));
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    scenes.LoadScene("A");
    auto op = scenes.LoadSceneAsync("B");
    ASSERT_TRUE(op);
    // Set before the first frame, so none of the thirty frames below can activate B.
    op->allowSceneActivation = false;
    float last = 0;
    for (int i = 0; i < 30; ++i) {
        Frame();
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(scenes.activeScene(), "A");
    op->allowSceneActivation = true;
    // Lifting the hold takes effect within the next tick, which moves progress from 0.9 to 1 and
    // switches the active scene.
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(scenes.activeScene(), "B");
    EXPECT_EQ(scenes.LoadSceneAsync("missing"), nullptr);
}

class Destroyer : public Behaviour {
public:
    void Update() override {
        auto& scenes = *scenesPtr;
        if (auto* victim = scenes.Find("a")) scenes.Destroy(*victim);
        scenes.LoadScene("B");  // from inside the walk: applied at the end of the frame
    }
    // Has to be set after AddComponent and before the first frame, because Update dereferences it
    // unchecked.
    SceneManager* scenesPtr = nullptr;
};

TEST_F(SceneTest, DestroyAndLoadFromABehaviourTakeEffectAtTheEndOfTheFrame) {
    scenes.LoadScene("A");
    auto& d = scenes.CreateGameObject("d").AddComponent<Destroyer>();
    d.scenesPtr = &scenes;
    g_calls.clear();
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "a.Update", "a.Destroy", "b.Awake"}))
        << "a still updates in the frame it is destroyed";
    EXPECT_EQ(scenes.activeScene(), "B");
}

// Has no end of its own, so the counter stops growing only when something else ends the routine.
// The counter is held by reference and must outlive the last resume.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST_F(SceneTest, RoutinesEndWithTheirBehaviour) {
    scenes.LoadScene("A");
    auto& o = scenes.CreateGameObject("r");
    int ticks = 0;
    o.AddComponent<Probe>("r").StartCoroutine(Forever(ticks));
    Frame();
    scenes.Destroy(o);
    // A whole frame passes before the count is sampled. The test thus leaves open whether the
    // routine gets a last step, and demands that none follows.
    Frame();
    int atDestroy = ticks;
    Frame();
    EXPECT_EQ(ticks, atDestroy);
}

class ThrowsInUpdate : public Behaviour {
public:
    void Update() override { throw std::runtime_error("bad update"); }
};

TEST_F(SceneTest, AThrowingCallbackDoesNotStopTheOthers) {
    scenes.LoadScene("A");
    scenes.CreateGameObject("t").AddComponent<ThrowsInUpdate>();
    Frame();
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.Update"), 1);
}

TEST_F(SceneTest, InactiveObjectsRestAndPrefabsCloneOnDemand) {
    scenes.LoadScene("A");
    scenes.RegisterPrefab("Game/Spark", [](GameObject& o) { o.AddComponent<Probe>("spark"); });
    GameObject* spark = scenes.Instantiate("Game/Spark");
    ASSERT_NE(spark, nullptr);
    // The object is named after the last part of the prefab path. Cloning an instance goes back to
    // that prefab, so the twin reports the full path again.
    EXPECT_EQ(spark->name(), "Spark");
    GameObject* twin = scenes.Instantiate(*spark);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->prefab(), "Game/Spark");
    spark->SetActive(false);
    twin->SetActive(false);
    g_calls.clear();
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "a.Update"}));
    spark->SetActive(true);
    Frame();
    // Both objects share the tag, so a count of one shows that spark got its delayed Start and
    // that the inactive twin got none.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "spark.Start"), 1);
    EXPECT_EQ(scenes.Instantiate("Game/Nothing"), nullptr);
    EXPECT_EQ(scenes.Instantiate(*scenes.Find("a")), nullptr) << "hand-built objects have no prefab";
    scenes.Destroy(*twin);
    // Holds straight after Destroy, with no frame in between.
    EXPECT_FALSE(scenes.Alive(twin));
    EXPECT_TRUE(scenes.Alive(spark));
}

}  // namespace
