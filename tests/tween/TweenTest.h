#pragma once
// Shared by the tween tests: an empty package around every test and a float to move.
#include <gtest/gtest.h>

#include "tween/Tween.h"

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        tween::Package::KillAll();
        tween::Package::Update(0, 0);  // lets the package drop what was killed
        tween::Package::SetCapacity(200, 50);
    }

    // A tween of `slot` from what it holds when the tween starts.
    static tween::TweenPtr Move(float& slot, float end, float duration) {
        return tween::To([&slot] { return slot; }, [&slot](float v) { slot = v; }, end, duration);
    }

    static void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) tween::Package::Update(seconds, seconds);
    }

    float value = 0;
};
