#pragma once
// Rasterising every size an animation passes through would thrash the caches. So a drawing whose
// size keeps changing (the same thing drawn the frame before at another size) is made from the
// nearest step, about 4 % apart, and drawn scaled; its exact size is rasterised once it holds for
// two frames running. Something new on screen is rasterised exactly at once.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/Math.h"

namespace engine {

struct PixelSize {
    int w = 0, h = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

inline int Px(float v) { return static_cast<int>(std::lround(v)); }
inline PixelSize Rounded(Vector2 size) { return {Px(size.x), Px(size.y)}; }

// The nearest step to `exact`.
int StepSize(int exact);
// The larger side stepped, the other kept in proportion. Taken from the unrounded size, so a
// steady aspect ratio gives the same step every frame.
PixelSize StepSize(Vector2 exact);

class RasterSizes {
public:
    void BeginFrame();
    void Reset();
    // Whether a drawing may be rasterised at its exact size now. `subject` hashes what is drawn
    // regardless of size, `sized` the same with the exact size.
    bool Settled(std::size_t subject, std::size_t sized);

private:
    struct Run {
        uint64_t first = 0, last = 0;  // frames of the latest unbroken run
    };
    uint64_t frame_ = 0;
    std::unordered_map<std::size_t, Run> drawn_;        // by subject
    std::unordered_map<std::size_t, uint64_t> asked_;  // by `sized`: the last frame
};

}  // namespace engine
