#pragma once
// The game's sound clips, each named by its path under the Audio folder without extension.
#include <string>
#include <vector>

#include "Voice.h"

namespace synth {

struct Clip {
    std::string name;  // "combo/combo_3"
    Buffer samples;
};

// Short one-shots: shot, merge, combo 1-10, props, lucky spin, coin counter.
std::vector<Clip> EffectClips();
// Looping tracks: the board's background music and the lucky spin's.
std::vector<Clip> MusicClips();

}  // namespace synth
