/*
 * Chooses the pixel sizes at which drawings are rasterised, and remembers across frames which
 * sizes were asked for. BeginFrame must run once a frame before Settled, whose answers compare
 * frame numbers, and it forgets entries last seen before the previous frame.
 */
#include "engine/render/RasterSizes.h"

#include <algorithm>

namespace engine {
namespace {
constexpr double kStep = 1.04;
constexpr int kSmallest = 25;  // below this a step is under a pixel: every size is its own step
}  // namespace

int StepSize(int exact) {
    if (exact <= kSmallest) return exact;
    // Rounds to the nearest whole power of kStep: 100 gives k = 117, and 1.04 to the 117th is
    // about 98.4, so 98.
    double k = std::round(std::log(exact) / std::log(kStep));
    return static_cast<int>(std::lround(std::pow(kStep, k)));
}

PixelSize StepSize(Vector2 exact) {
    bool wide = exact.x >= exact.y;
    float major = wide ? exact.x : exact.y, minor = wide ? exact.y : exact.x;
    int stepped = std::max(1, StepSize(Px(major)));
    int scaled = std::max(1, Px(minor * static_cast<float>(stepped) / major));
    return wide ? PixelSize{stepped, scaled} : PixelSize{scaled, stepped};
}

void RasterSizes::BeginFrame() {
    ++frame_;
    std::erase_if(drawn_, [this](const auto& entry) { return entry.second.last + 1 < frame_; });
    std::erase_if(asked_, [this](const auto& entry) { return entry.second + 1 < frame_; });
}

void RasterSizes::Reset() {
    frame_ = 0;
    drawn_.clear();
    asked_.clear();
}

bool RasterSizes::Settled(std::size_t subject, std::size_t sized) {
    Run& run = drawn_[subject];
    if (run.last + 1 < frame_) run.first = frame_;
    run.last = frame_;
    uint64_t& asked = asked_[sized];
    bool held = asked != 0 && asked + 1 == frame_;
    asked = frame_;
    // A subject first drawn in frame 5 is settled there; at a new size in frame 6 it is not; at
    // that same size in frame 7 it is.
    return frame_ <= 1 || run.first == frame_ || held;
}

}  // namespace engine
