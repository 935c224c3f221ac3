/*
 * Checks how the tween package steps, kills, releases and counts its tweens. The fixture empties
 * the package around each test, and tests advance it by hand with Frames, so every step has a
 * known length. Most cases act from inside callbacks, where the package is in the middle of
 * walking its own tweens.
 */
#include <memory>
#include <string>
#include <vector>

#include "TweenTest.h"
#include "engine/Log.h"

using tween::Ease;
using tween::Package;
using tween::TweenPtr;

namespace {

TEST_F(TweenTest, StepsInStartOrderAndTweensMadeDuringAStepWaitForTheNext) {
    std::vector<int> order;
    float late = 0;
    for (int i = 0; i < 3; ++i) {
        Move(value, 10, 1)->OnUpdate([&order, i] { order.push_back(i); });
    }
    // Lasts 0.1 seconds, so it completes within the first 0.25 step and creates the new tween
    // during that step.
    Move(value, 10, 0.1f)->OnComplete([&] { Move(late, 10, 1)->SetEase(Ease::Linear); });
    Frames(1, 0.25f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(late, 0.f);
    Frames(1, 0.25f);
    // The new tween has had one step of 0.25 out of 1 second, so it stands at 2.5 of 10.
    EXPECT_FLOAT_EQ(late, 2.5f);
}

TEST_F(TweenTest, KillByTargetCountsOnlyThatTargetsLiveTopLevelTweens) {
    int a = 0, b = 0, kills = 0;
    for (int i = 0; i < 3; ++i) Move(value, 1, 1)->SetTarget(&a).OnKill([&] { ++kills; });
    Move(value, 1, 1)->SetTarget(&b);
    // Already killed, so it must not show up in the counts for the same target below.
    Move(value, 1, 1)->SetTarget(&a).Kill();
    EXPECT_EQ(Package::TweensOf(&a).size(), 3u);
    EXPECT_EQ(Package::Kill(&a), 3);
    EXPECT_EQ(kills, 3);
    EXPECT_EQ(Package::Kill(&a), 0);
    EXPECT_EQ(Package::ActiveCount(), 1);
    EXPECT_EQ(Package::TweensOf(&b).size(), 1u);
}

TEST_F(TweenTest, KillingFromInsideCallbacksIsSafe) {
    float first = 0, second = 0, third = 0;
    int kills = 0;
    // Only the package holds them, so a tween freed too early shows under the sanitizers.
    tween::Tween* a = Move(first, 10, 1).get();
    tween::Tween* b = Move(second, 10, 1).get();
    tween::Tween* c = Move(third, 10, 1).get();
    a->OnUpdate([a, b] { b->Kill(); a->Kill(); });       // a later tween, and itself
    b->OnKill([&] { ++kills; Package::KillAll(); });     // kills again from inside a kill
    c->OnKill([&] { ++kills; Package::Update(1, 1); });  // steps again from inside a kill
    // In the first step a moves and then kills b, whose OnKill kills everything, c included.
    // Neither b nor c gets its turn, so both values stay 0.
    Frames(2, 0.25f);
    EXPECT_GT(first, 0.f);
    EXPECT_EQ(second, 0.f);
    EXPECT_EQ(third, 0.f);
    // Only b and c count their kills, and the nested KillAll and Update must not make either
    // callback run twice.
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(Package::ActiveCount(), 0);
}

TEST_F(TweenTest, CompletionKillsTheTweenAfterOnCompleteEvenWhenOnCompleteKillsOthers) {
    std::vector<std::string> log;
    int target = 0;
    auto t = Move(value, 1, 0.5f);
    t->SetTarget(&target);
    // The tween is still live while OnComplete runs, so killing by target finds it and returns 1,
    // yet OnKill runs just once, afterwards.
    t->OnComplete([&] { log.push_back("complete"); EXPECT_EQ(Package::Kill(&target), 1); });
    t->OnKill([&] { log.push_back("kill"); });
    Frames(2, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTest, KilledTweensLetGoOfWhatTheirCallbacksHold) {
    std::weak_ptr<tween::Tween> single, sequence, nested;
    {
        TweenPtr t = Move(value, 1, 0.25f);
        t->OnComplete([t] {});  // holds its own handle
        single = t;
        tween::SequencePtr s = tween::MakeSequence();
        TweenPtr n = Move(value, 1, 0.25f);
        n->OnUpdate([s] {});  // the nested tween holds its sequence, which holds it
        s->Append(n).OnKill([s] {});
        sequence = s;
        nested = n;
    }
    // The test's own handles went with the block above, so only the package and the callbacks
    // could still keep the tweens alive.
    Frames(2, 0.25f);
    EXPECT_TRUE(single.expired());
    EXPECT_TRUE(sequence.expired());
    EXPECT_TRUE(nested.expired());
}

TEST_F(TweenTest, GoingPastTheCapacityWarnsOncePerKind) {
    std::vector<std::string> warnings;
    engine::log::SetSink([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Warning) warnings.emplace_back(line);
    });
    Package::SetCapacity(2, 1);
    // Nine tweens go well past the limit of two, yet only the first overrun warns.
    for (int i = 0; i < 9; ++i) Move(value, 1, 1);
    EXPECT_EQ(warnings.size(), 1u);
    for (int i = 0; i < 3; ++i) tween::MakeSequence();
    EXPECT_EQ(warnings.size(), 2u);
    Package::KillAll();
    // Going past the limit again after KillAll stays silent, so the warning does not come back
    // once the package has emptied.
    for (int i = 0; i < 9; ++i) Move(value, 1, 1);
    engine::log::SetSink({});
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_EQ(Package::ActiveCount(), 9);
}

}  // namespace
