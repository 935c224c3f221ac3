/*
 * Compares each frame with the one before it to find how many leading commands are equal, and uses
 * that count to decide when to build the target's layer. Later frames that begin with the layer's
 * commands copy it and replay the rest; otherwise everything is replayed.
 */
#include "engine/render/Composer.h"

#include <algorithm>

namespace engine {

bool Composer::LayerFits(const FrameRecord& frame, const Renderer& target) const {
    // A provisional frame may have put a stepped rasterisation into the layer.
    const auto& commands = frame.commands();
    return hasLayer_ && !target.provisional() && layerBackground_ == frame.background() &&
           layer_.size() <= commands.size() && std::equal(layer_.begin(), layer_.end(), commands.begin());
}

void Composer::Draw(const FrameRecord& frame, Renderer& target) {
    if (&target != target_) hasLayer_ = false;
    const auto& commands = frame.commands();
    std::size_t unchanged = 0;
    if (&target == target_ && frame.background() == previous_.background()) {
        const auto& before = previous_.commands();
        unchanged = static_cast<std::size_t>(
            std::mismatch(commands.begin(), commands.end(), before.begin(), before.end()).first - commands.begin());
    }
    target_ = &target;
    bool fits = LayerFits(frame, target);
    target.BeginFrame(frame.background());
    // The first frame of a change keeps drawing directly; the layer is made once part of it holds.
    if ((!fits || unchanged > layer_.size()) && unchanged >= kWorthALayer && target.BeginLayer()) {
        frame.Replay(target, 0, unchanged);
        target.EndLayer();
        layer_.assign(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(unchanged));
        layerBackground_ = frame.background();
        hasLayer_ = fits = true;
    }
    std::size_t from = 0;
    if (fits && target.DrawLayer()) {
        from = layer_.size();
        frame.RestoreState(target, from);
    } else {
        // A layer that did not fit or could not be drawn is forgotten, and from stays 0.
        hasLayer_ = false;
    }
    frame.Replay(target, from, commands.size());
    target.EndFrame();
    previous_ = frame;
}

}  // namespace engine
