#pragma once
// One synthesised note: an oscillator with a pitch glide, an envelope and a simple filter, mixed
// into a sample buffer.
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 22050;
using Buffer = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise, Bell };

struct Note {
    double start = 0;     // seconds
    double length = 0.2;  // seconds held before the release
    double freq = 440;    // Hz at the start
    double freqEnd = 0;   // Hz at the end of the hold, reached exponentially; 0 keeps `freq`
    Wave wave = Wave::Sine;
    double gain = 0.5;
    double attack = 0.005;  // seconds
    double decay = 0;       // time constant of the fall while held, seconds; 0 holds steady
    double release = 0.05;  // seconds of fade after the hold
    double lowpass = 0;     // cutoff Hz; 0 is open
    double highpass = 0;    // cutoff Hz; 0 is open
    uint32_t seed = 1;      // noise generator start
};

// Adds the note to `out`, growing it as needed; with `wrap` the buffer keeps its size and the
// note's tail continues from the start, so a loop sounds seamless.
void Render(Buffer& out, const Note& note, bool wrap = false);

// A buffer of `seconds` of silence.
Buffer Silence(double seconds);

// Scales the buffer so its loudest sample is `peak`.
void Normalize(Buffer& samples, float peak);

double MidiToHz(double midi);

}  // namespace synth
