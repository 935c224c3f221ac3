/*
 * Turns note descriptions into samples that are added to a buffer, so sounds are built by layering
 * calls. For each sample, Render runs the oscillator through a low-pass and then a high-pass
 * stage, and scales the result by envelope and gain. Layers can sum beyond 1, so Normalize belongs
 * after the last Render.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// The oscillator at phase 0..1; Bell is a sine with the inharmonic partial of a struck bar.
double Oscillate(Wave wave, double phase, double t, uint32_t& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTau * phase);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5) - 1;
        case Wave::Square: return phase < 0.5 ? 0.7 : -0.7;
        case Wave::Saw: return 2 * phase - 1;
        case Wave::Noise:
            // The state advances through the reference, so a seed repeats its noise exactly. The
            // top 24 bits over 2^23 give 0 to 2, shifted to -1..1.
            noise = noise * 1664525u + 1013904223u;
            return static_cast<double>(noise >> 8) / (1u << 23) - 1;
        case Wave::Bell: return std::sin(kTau * phase) + 0.4 * std::exp(-t * 12) * std::sin(kTau * phase * 2.76);
    }
    return 0;
}

double Envelope(const Note& n, double t) {
    double level = n.attack > 0 ? std::min(t / n.attack, 1.0) : 1.0;
    const double held = std::min(t, n.length);
    if (n.decay > 0) level *= std::exp(-held / n.decay);
    // The decay stops at the end of the hold and a straight fade takes over: length 0.10 and
    // release 0.04 give half the level at 0.12.
    if (t > n.length) level *= n.release > 0 ? std::max(0.0, 1 - (t - n.length) / n.release) : 0.0;
    return level;
}

// One-pole filter coefficient for a cutoff frequency.
double Alpha(double cutoff) { return 1 - std::exp(-kTau * cutoff / kRate); }

}  // namespace

void Render(Buffer& out, const Note& n, bool wrap) {
    const auto first = static_cast<size_t>(std::lround(n.start * kRate));
    const auto count = static_cast<size_t>((n.length + n.release) * kRate);
    if (!wrap && out.size() < first + count) out.resize(first + count, 0.0f);
    // Wrapping never grows the buffer, and an empty one would make the modulo below divide by
    // zero.
    if (out.empty()) return;
    // Log ratio per second: 320 to 960 Hz over 0.10 s passes about 554 Hz halfway.
    const double glide = n.freqEnd > 0 ? std::log(n.freqEnd / n.freq) / std::max(n.length, 1e-6) : 0;
    const double lowAlpha = n.lowpass > 0 ? Alpha(n.lowpass) : 1;
    const double highAlpha = n.highpass > 0 ? Alpha(n.highpass) : 0;
    double phase = 0, low = 0, slow = 0;
    uint32_t noise = n.seed;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double freq = n.freq * std::exp(glide * std::min(t, n.length));
        phase = std::fmod(phase + freq / kRate, 1.0);
        low += lowAlpha * (Oscillate(n.wave, phase, t, noise) - low);
        slow += highAlpha * (low - slow);
        const double value = (low - slow) * Envelope(n, t) * n.gain;
        out[(first + i) % out.size()] += static_cast<float>(value);
    }
}

Buffer Silence(double seconds) { return Buffer(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f); }

void Normalize(Buffer& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0) return;
    for (float& s : samples) s *= peak / loudest;
}

double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12); }

}  // namespace synth
