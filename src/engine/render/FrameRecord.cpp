/*
 * Plays a recorded list of commands back into another renderer, whole or in part. Each command is
 * visited in recorded order and turned into the matching call on the target. A partial replay sets
 * up no earlier state, so one that starts past the first command needs RestoreState called on the
 * target first.
 */
#include "engine/render/FrameRecord.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

template <class... F>
struct Overload : F... {
    using F::operator()...;
};
// Spelt out for compilers without C++20's deduction for aggregates (clang 14 and the page build's).
template <class... F>
Overload(F...) -> Overload<F...>;

}  // namespace

void FrameRecord::BeginFrame(Color background) {
    background_ = background;
    // Clearing keeps the vector's capacity, so a frame of similar length is recorded without
    // growing it again.
    commands_.clear();
}

void FrameRecord::Replay(Renderer& target) const {
    target.BeginFrame(background_);
    Replay(target, 0, commands_.size());
    target.EndFrame();
}

void FrameRecord::Replay(Renderer& target, std::size_t from, std::size_t to) const {
    Overload draw{
        [&](const Transform& c) { target.SetTransform(c.m); },
        [&](const Alpha& c) { target.SetAlpha(c.alpha); },
        [&](const Grayed& c) { target.SetGrayed(c.grayed); },
        [&](const Clip& c) { target.PushClip(c.local); },
        [&](const Unclip&) { target.PopClip(); },
        [&](const Shape& c) { target.DrawShape(c.local, c.style); },
        [&](const Picture& c) { target.DrawImage(c.image, c.local, c.tint); },
        [&](const Text& c) { target.DrawText(c.utf8, c.topLeft, c.style); },
    };
    // A `to` past the end is cut to the list's length, and `from` >= `to` draws nothing.
    for (std::size_t i = from; i < to && i < commands_.size(); ++i) std::visit(draw, commands_[i]);
}

void FrameRecord::RestoreState(Renderer& target, std::size_t at) const {
    Matrix2D transform;
    float alpha = 1;
    bool grayed = false;
    std::vector<std::pair<Matrix2D, Rect>> clips;  // each with the transform it was pushed under
    Overload track{
        [&](const Transform& c) { transform = c.m; },
        [&](const Alpha& c) { alpha = c.alpha; },
        [&](const Grayed& c) { grayed = c.grayed; },
        [&](const Clip& c) { clips.emplace_back(transform, c.local); },
        [&](const Unclip&) {
            // An Unclip with no clip open is passed over, since pop_back on an empty vector is
            // undefined.
            if (!clips.empty()) clips.pop_back();
        },
        [](const auto&) {},
    };
    for (std::size_t i = 0; i < at && i < commands_.size(); ++i) std::visit(track, commands_[i]);
    // Outermost clip first, each under its own transform; the final transform must come last.
    // Transform A, Clip, Transform B replays as A, the clip, then B.
    for (const auto& [pushedUnder, local] : clips) {
        target.SetTransform(pushedUnder);
        target.PushClip(local);
    }
    target.SetTransform(transform);
    target.SetAlpha(alpha);
    target.SetGrayed(grayed);
}

}  // namespace engine
