/*
 * Checks path and shake tweens by recording the position after every update and judging the whole
 * trail. MotionTest owns the position that the tweens read and write; PathThrough builds a
 * one-second path, and Record runs a tween to its end in equal frames. The tests then look at
 * waypoints, speed, bounds and the final position.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "TweenTest.h"
#include "engine/Random.h"

using tween::Ease;
using tween::PathType;
using tween::Vector3;

namespace {

class MotionTest : public TweenTest {
protected:
    // Every position the tween passes through, frame by frame, from the start. Frames are a power
    // of two per second so the steps add up to the duration exactly.
    std::vector<Vector3> Record(const tween::TweenPtr& t, int frames) {
        // The starting point comes first, so 64 frames give 65 positions.
        std::vector<Vector3> seen{position};
        // The callback writes into a local list, which works because the frames below cover the
        // tween's full duration before Record returns.
        t->OnUpdate([this, &seen] { seen.push_back(position); });
        Frames(frames, t->Duration() / static_cast<float>(frames));
        return seen;
    }

    tween::TweenPtr PathThrough(std::vector<Vector3> waypoints, PathType type, int resolution = 10) {
        auto t = tween::Path([this] { return position; }, [this](Vector3 p) { position = p; }, std::move(waypoints), 1,
                             type, resolution);
        // Linear easing keeps the speed checks about the path itself.
        t->SetEase(Ease::Linear);
        return t;
    }

    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

    Vector3 position;
};

TEST_F(MotionTest, PathsPassThroughEveryWaypointAndEndOnTheLast) {
    const std::vector<Vector3> waypoints{{10, 0}, {10, 10}, {0, 10}};
    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        SCOPED_TRACE(type == PathType::Linear ? "linear" : "curve");
        // The previous path type left the position at its last waypoint, so it goes back to the
        // origin.
        position = {};
        std::vector<Vector3> seen = Record(PathThrough(waypoints, type), 512);
        for (Vector3 w : waypoints) {
            float nearest = Distance(w, *std::min_element(seen.begin(), seen.end(), [&](Vector3 p, Vector3 q) {
                return Distance(p, w) < Distance(q, w);
            }));
            // The straight path is 30 long, so 512 frames move about 0.059 each and the nearest
            // sample is at most about 0.03 from a waypoint.
            EXPECT_LT(nearest, 0.04f) << w.x << "," << w.y;
        }
        EXPECT_EQ(position, waypoints.back());
    }
}

TEST_F(MotionTest, AStraightPathWithUnequalSegmentsIsRunAtConstantSpeed) {
    position = {0, 2, 0};
    // The segments are 1 and 9 long. At constant speed, frame 32 of 64 is at x = 5; giving each
    // segment equal time would put it at x = 1.
    std::vector<Vector3> seen = Record(PathThrough({{1, 2, 0}, {10, 2, 0}}, PathType::Linear), 64);
    ASSERT_EQ(seen.size(), 65u);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(seen[i].x, 10.f * static_cast<float>(i) / 64.f, 1e-4f) << "frame " << i;
        EXPECT_EQ(seen[i].y, 2.f);
    }
}

TEST_F(MotionTest, ACurvedPathIsRunAtNearlyConstantSpeedFinerWithMoreResolution) {
    struct Case {
        int resolution;
        float tolerance;  // of each frame's distance, relative to the mean
    };
    // A higher resolution must earn a tighter bound: 12 % off the mean step at 10, but 5 % at 100.
    for (const Case& c : {Case{10, 0.12f}, Case{100, 0.05f}}) {
        SCOPED_TRACE(testing::Message() << "resolution " << c.resolution);
        position = {};
        auto t = PathThrough({{1, 1, 0}, {10, 0, 0}, {12, 8, 0}}, PathType::CatmullRom, c.resolution);
        std::vector<Vector3> seen = Record(t, 64);
        std::vector<float> steps;
        for (size_t i = 1; i < seen.size(); ++i) steps.push_back(Distance(seen[i - 1], seen[i]));
        float mean = 0;
        for (float s : steps) mean += s / static_cast<float>(steps.size());
        for (size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], mean, mean * c.tolerance) << "frame " << i;
    }
}

TEST_F(MotionTest, ShakesStayWithinTheStrengthAndReturnToTheStart) {
    struct Case {
        bool fadeOut;
        float randomness;
    };
    // Each axis has its own strength, so mixed-up axes would break a bound.
    const Vector3 start{5, 5, 1}, strength{2, 3, 0.5f};
    for (const Case& c : {Case{true, 90}, Case{false, 0}, Case{false, 180}}) {
        SCOPED_TRACE(testing::Message() << "fade " << c.fadeOut << " randomness " << c.randomness);
        // Seeding before each case makes the random shake repeat from run to run.
        engine::Random::Seed(7);
        position = start;
        auto t = tween::Shake([this] { return position; }, [this](Vector3 p) { position = p; }, 1, strength, 10,
                              c.randomness, c.fadeOut);
        Vector3 widest;
        for (Vector3 p : Record(t, 256)) {
            Vector3 off = p - start;
            EXPECT_LE(std::abs(off.x), strength.x + 1e-4f);
            EXPECT_LE(std::abs(off.y), strength.y + 1e-4f);
            EXPECT_LE(std::abs(off.z), strength.z + 1e-4f);
            widest = {std::max(widest.x, std::abs(off.x)), std::max(widest.y, std::abs(off.y)), 0};
        }
        // The sum must exceed 2.5 while x alone can reach only about 2, so a shake along x alone
        // does not pass.
        EXPECT_GT(widest.x + widest.y, 0.5f * (strength.x + strength.y)) << "it shook";
        // The return is exact even for the cases without fade-out.
        EXPECT_EQ(position, start);
    }
}

}  // namespace
