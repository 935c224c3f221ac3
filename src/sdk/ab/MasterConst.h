#pragma once
// Build-wide switches of the game.
namespace Quarn {

struct MasterConst {
    // The game clock follows network time rather than the device clock.
    static constexpr bool UseNetworkTime = true;
};

}  // namespace Quarn
