#pragma once
// Draws recorded frames into one target, keeping the draws that stay the same from frame to frame
// (the background, panels, empty cells under what moves) in the target's layer: a frame that starts
// with them copies the layer and draws only the rest.
#include <cstddef>
#include <vector>

#include "engine/Renderer.h"
#include "engine/render/FrameRecord.h"

namespace engine {

class Composer {
public:
    // Draws `frame` into `target`, from BeginFrame to EndFrame.
    void Draw(const FrameRecord& frame, Renderer& target);

private:
    // Fewer unchanged draws than this are cheaper drawn than copied.
    static constexpr std::size_t kWorthALayer = 16;
    bool LayerFits(const FrameRecord& frame, const Renderer& target) const;

    const Renderer* target_ = nullptr;
    FrameRecord previous_;
    std::vector<FrameRecord::Command> layer_;  // what the target's layer shows
    Color layerBackground_;
    bool hasLayer_ = false;
};

}  // namespace engine
