#include <algorithm>

#include "tween/Adopt.h"

namespace tween {
namespace {

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

// Moves along the curve through its points at constant speed: the curve is measured once, at
// start, as a table of arc lengths, and each step finds its parameter by distance.
class PathTween final : public Tween {
public:
    PathTween(std::function<Vector3()> get, std::function<void(Vector3)> set, std::vector<Vector3> waypoints,
              float duration, PathType type, int resolution)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), waypoints_(std::move(waypoints)), type_(type),
          // A straight segment is measured exactly by its two ends.
          resolution_(type == PathType::Linear ? 1 : std::max(1, resolution)) {}

protected:
    void Startup() override {
        Vector3 start = get_();
        points_.assign(1, start);
        for (Vector3 p : waypoints_) points_.push_back(relative_ ? start + p : p);
        Measure();
    }

    void Apply(float easedFraction, int) override {
        if (points_.size() < 2) return;
        float distance = std::clamp(easedFraction, 0.f, 1.f) * lengths_.back();
        size_t i = std::upper_bound(lengths_.begin(), lengths_.end(), distance) - lengths_.begin();
        if (i >= lengths_.size()) return set_(points_.back());
        float span = lengths_[i] - lengths_[i - 1];
        float within = span > 0 ? (distance - lengths_[i - 1]) / span : 0;
        set_(At((static_cast<float>(i - 1) + within) / static_cast<float>(resolution_)));
    }

private:
    // The point at parameter u: segment floor(u), the fraction of it u - floor(u).
    Vector3 At(float u) const {
        size_t last = points_.size() - 1;
        size_t i = std::min(static_cast<size_t>(std::max(u, 0.f)), last - 1);
        float t = u - static_cast<float>(i);
        if (type_ == PathType::Linear) return points_[i] + (points_[i + 1] - points_[i]) * t;
        // The ends repeat so the curve starts and stops on them.
        Vector3 before = points_[i == 0 ? 0 : i - 1];
        Vector3 after = points_[std::min(i + 2, last)];
        return CatmullRom(before, points_[i], points_[i + 1], after, t);
    }

    void Measure() {
        lengths_.assign(1, 0.f);
        size_t samples = (points_.size() - 1) * static_cast<size_t>(resolution_);
        Vector3 previous = points_.front();
        for (size_t k = 1; k <= samples; ++k) {
            Vector3 p = At(static_cast<float>(k) / static_cast<float>(resolution_));
            lengths_.push_back(lengths_.back() + (p - previous).magnitude());
            previous = p;
        }
    }

    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    std::vector<Vector3> points_;  // the start, then the waypoints
    std::vector<float> lengths_;   // arc length at each sample, from the start
};

}  // namespace

TweenPtr Path(std::function<Vector3()> get, std::function<void(Vector3)> set, std::vector<Vector3> waypoints,
              float duration, PathType type, int resolution) {
    return Make<PathTween>(std::move(get), std::move(set), std::move(waypoints), duration, type, resolution);
}

}  // namespace tween
