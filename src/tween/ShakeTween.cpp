#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Random.h"
#include "tween/Adopt.h"

namespace tween {
namespace {

// Each shake turns about half a circle from the last, give or take `randomness` degrees.
float NextAngle(float previous, float randomness) {
    return previous + 180.f + engine::Random::Range(-randomness, randomness);
}

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.f; }

// Runs through a row of random offsets, made at start, that begins and ends at no offset.
class ShakeTween final : public Tween {
public:
    ShakeTween(std::function<Vector3()> get, std::function<void(Vector3)> set, float duration, Vector3 strength,
               int vibrato, float randomness, bool fadeOut)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), strength_(strength),
          shakes_(std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)))),
          randomness_(std::clamp(randomness, 0.f, 180.f)), fadeOut_(fadeOut) {
        ease_ = Ease::Linear;
    }

protected:
    void Startup() override {
        start_ = get_();
        offsets_.assign(1, Vector3{});
        float planar = engine::Random::Range(0.f, 360.f), depth = engine::Random::Range(0.f, 360.f);
        for (int k = 1; k < shakes_; ++k) {
            float scale = fadeOut_ ? 1.f - static_cast<float>(k) / static_cast<float>(shakes_) : 1.f;
            planar = NextAngle(planar, randomness_);
            depth = NextAngle(depth, randomness_);
            offsets_.push_back({std::cos(Radians(planar)) * strength_.x * scale,
                                std::sin(Radians(planar)) * strength_.y * scale,
                                std::sin(Radians(depth)) * strength_.z * scale});
        }
        offsets_.push_back(Vector3{});
    }

    void Apply(float easedFraction, int) override {
        float s = std::clamp(easedFraction, 0.f, 1.f) * static_cast<float>(shakes_);
        int k = std::min(static_cast<int>(s), shakes_ - 1);
        Vector3 from = offsets_[static_cast<size_t>(k)], to = offsets_[static_cast<size_t>(k) + 1];
        set_(start_ + (from + (to - from) * (s - static_cast<float>(k))));  // exactly the start at the end
    }

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    Vector3 strength_;
    int shakes_;
    float randomness_;
    bool fadeOut_;
    Vector3 start_;
    std::vector<Vector3> offsets_;  // one per shake, plus the rest at both ends
};

}  // namespace

TweenPtr Shake(std::function<Vector3()> get, std::function<void(Vector3)> set, float duration, Vector3 strength,
               int vibrato, float randomness, bool fadeOut) {
    return Make<ShakeTween>(std::move(get), std::move(set), duration, strength, vibrato, randomness, fadeOut);
}

}  // namespace tween
