#include "engine/render/FrameRecord.h"

namespace engine {
namespace {

template <class... F>
struct Overload : F... {
    using F::operator()...;
};

}  // namespace

void FrameRecord::BeginFrame(Color background) {
    background_ = background;
    commands_.clear();
}

void FrameRecord::Replay(Renderer& target) const {
    target.BeginFrame(background_);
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
    for (const Command& command : commands_) std::visit(draw, command);
    target.EndFrame();
}

}  // namespace engine
