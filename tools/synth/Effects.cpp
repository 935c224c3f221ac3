#include <string>

#include "Clips.h"

namespace synth {
namespace {

Clip Finish(std::string name, Buffer samples) {
    Normalize(samples, 0.8f);
    return {std::move(name), std::move(samples)};
}

// A rising "pew" with a puff of air: the block leaving the launcher.
Clip Shot() {
    Buffer b;
    Render(b, {.length = 0.10, .freq = 320, .freqEnd = 960, .wave = Wave::Triangle, .gain = 0.6, .decay = 0.08,
               .release = 0.04, .lowpass = 3000});
    Render(b, {.length = 0.06, .freq = 1, .wave = Wave::Noise, .gain = 0.25, .decay = 0.03, .release = 0.03,
               .lowpass = 4000, .highpass = 800, .seed = 7});
    return Finish("ShotCube", b);
}

// A soft bubbly pop as a block slides into its neighbour.
Clip Merge() {
    Buffer b;
    Render(b, {.length = 0.07, .freq = 420, .freqEnd = 840, .wave = Wave::Sine, .gain = 0.7, .decay = 0.06,
               .release = 0.05});
    Render(b, {.start = 0.035, .length = 0.08, .freq = 630, .freqEnd = 1260, .wave = Wave::Sine, .gain = 0.4,
               .decay = 0.05, .release = 0.05});
    return Finish("Merge3", b);
}

// A chime that climbs the major pentatonic scale with the combo; longer combos add a sparkle.
Clip Combo(int count) {
    static constexpr int kPentatonic[] = {0, 2, 4, 7, 9};
    const int step = count - 1;
    const double root = 72 + 12 * (step / 5) + kPentatonic[step % 5];
    Buffer b;
    Render(b, {.length = 0.30, .freq = MidiToHz(root), .wave = Wave::Bell, .gain = 0.6, .decay = 0.18,
               .release = 0.1});
    Render(b, {.start = 0.07, .length = 0.30, .freq = MidiToHz(root + 7), .wave = Wave::Bell, .gain = 0.45,
               .decay = 0.18, .release = 0.1});
    if (count >= 5)
        Render(b, {.start = 0.14, .length = 0.30, .freq = MidiToHz(root + 12), .wave = Wave::Bell, .gain = 0.35,
                   .decay = 0.15, .release = 0.1});
    if (count >= 8)
        Render(b, {.start = 0.05, .length = 0.25, .freq = 1, .wave = Wave::Noise, .gain = 0.08, .decay = 0.1,
                   .release = 0.1, .highpass = 6000, .seed = static_cast<uint32_t>(count)});
    return Finish("combo/combo_" + std::to_string(count), b);
}

// A quick rising arpeggio with a shimmer: a block raised one level.
Clip UpLevel() {
    Buffer b;
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        Render(b, {.start = 0.06 * i, .length = 0.16, .freq = MidiToHz(notes[i]), .wave = Wave::Triangle,
                   .gain = 0.5, .decay = 0.12, .release = 0.12});
    Render(b, {.start = 0.18, .length = 0.3, .freq = MidiToHz(96), .freqEnd = MidiToHz(100), .wave = Wave::Sine,
               .gain = 0.15, .attack = 0.05, .decay = 0.15, .release = 0.15});
    return Finish("UpLevel", b);
}

// A crackling strike with a low rumble: the lightning prop.
Clip Lightning() {
    Buffer b;
    for (int i = 0; i < 5; ++i)
        Render(b, {.start = 0.03 * i * i / 2.0, .length = 0.04, .freq = 1, .wave = Wave::Noise,
                   .gain = 0.6 - 0.08 * i, .attack = 0.001, .decay = 0.02, .release = 0.03,
                   .highpass = 1500, .seed = static_cast<uint32_t>(11 + i)});
    Render(b, {.length = 0.4, .freq = 1, .wave = Wave::Noise, .gain = 0.5, .attack = 0.01, .decay = 0.25,
               .release = 0.2, .lowpass = 300, .seed = 3});
    Render(b, {.length = 0.3, .freq = 90, .freqEnd = 45, .wave = Wave::Sine, .gain = 0.4, .decay = 0.2,
               .release = 0.2});
    return Finish("道具_闪电", b);
}

// The wheel set turning: a whirr that rises and settles.
Clip SpinTurn() {
    Buffer b;
    Render(b, {.length = 0.9, .freq = 70, .freqEnd = 180, .wave = Wave::Saw, .gain = 0.4, .attack = 0.15,
               .decay = 0.8, .release = 0.4, .lowpass = 900});
    Render(b, {.length = 0.9, .freq = 1, .wave = Wave::Noise, .gain = 0.2, .attack = 0.2, .decay = 0.6,
               .release = 0.4, .lowpass = 2500, .highpass = 600, .seed = 5});
    return Finish("转盘_转动2", b);
}

// One click of the pointer passing a peg; short, since ticks come 15 ms apart at first.
Clip PointerTick() {
    Buffer b;
    Render(b, {.length = 0.012, .freq = 1800, .freqEnd = 1200, .wave = Wave::Square, .gain = 0.5, .attack = 0.0005,
               .decay = 0.006, .release = 0.01, .lowpass = 5000});
    Render(b, {.length = 0.008, .freq = 1, .wave = Wave::Noise, .gain = 0.3, .attack = 0.0005, .decay = 0.004,
               .release = 0.006, .highpass = 3000, .seed = 9});
    return Finish("转盘_指针波动", b);
}

// A bright little fanfare: the prize is confirmed.
Clip SpinAward() {
    Buffer b;
    const int notes[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i)
        Render(b, {.start = 0.09 * i, .length = 0.08, .freq = MidiToHz(notes[i]), .wave = Wave::Square,
                   .gain = 0.3, .decay = 0.1, .release = 0.05, .lowpass = 2500});
    for (int tone : {72, 76, 79, 84})
        Render(b, {.start = 0.3, .length = 0.5, .freq = MidiToHz(tone), .wave = Wave::Bell, .gain = 0.3,
                   .decay = 0.35, .release = 0.25});
    return Finish("转盘奖励_确认奖励", b);
}

// The classic two-tone coin: a counter ticking up.
Clip Coin() {
    Buffer b;
    Render(b, {.length = 0.05, .freq = MidiToHz(83), .wave = Wave::Square, .gain = 0.35, .attack = 0.001,
               .release = 0.01, .lowpass = 6000});
    Render(b, {.start = 0.05, .length = 0.12, .freq = MidiToHz(88), .wave = Wave::Square, .gain = 0.35,
               .attack = 0.001, .decay = 0.06, .release = 0.06, .lowpass = 6000});
    return Finish("通用_数字增加", b);
}

// A card flicked onto the table with a glint: a skin-chip card turns up.
Clip CardDraw() {
    Buffer b;
    Render(b, {.length = 0.09, .freq = 1, .wave = Wave::Noise, .gain = 0.35, .decay = 0.05, .release = 0.04,
               .lowpass = 6000, .highpass = 1500, .seed = 11});
    Render(b, {.start = 0.04, .length = 0.25, .freq = MidiToHz(84), .freqEnd = MidiToHz(91), .wave = Wave::Bell,
               .gain = 0.35, .decay = 0.18, .release = 0.1});
    return Finish("抽卡", b);
}

}  // namespace

std::vector<Clip> EffectClips() {
    std::vector<Clip> clips{Shot(),      Merge(),       UpLevel(),   Lightning(), SpinTurn(),
                            PointerTick(), SpinAward(), Coin(),      CardDraw()};
    for (int count = 1; count <= 10; ++count) clips.push_back(Combo(count));
    return clips;
}

}  // namespace synth
