#include <sstream>
#include <string>
#include <vector>

#include "Clips.h"

namespace synth {
namespace {

struct Chord {
    int root;  // MIDI note of the chord's root in octave 3
    bool minor;
};

constexpr Chord C{48, false}, F{53, false}, G{55, false}, Am{57, true};

struct Song {
    double bpm;
    std::vector<Chord> bars;          // one chord a bar of four beats
    std::vector<std::string> melody;  // one line a bar: "E5:1 G5:0.5 -:0.5", a rest is "-"
    double arpStep;                   // beats between arpeggio notes
    double melodyGain;
};

// "C#5" as a MIDI note number.
int ParsePitch(const std::string& name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    int note = kSemitone[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') ++note, ++i;
    return note + 12 * (std::stoi(name.substr(i)) + 1);
}

void AddMelody(Buffer& b, const Song& song, double beat) {
    for (size_t bar = 0; bar < song.melody.size(); ++bar) {
        std::istringstream line(song.melody[bar]);
        double at = 4.0 * bar;
        for (std::string token; line >> token;) {
            const auto colon = token.find(':');
            const double beats = std::stod(token.substr(colon + 1));
            const std::string pitch = token.substr(0, colon);
            if (pitch != "-")
                Render(b, {.start = at * beat, .length = beats * beat * 0.85, .freq = MidiToHz(ParsePitch(pitch)),
                           .wave = Wave::Bell, .gain = song.melodyGain, .attack = 0.01, .decay = 0.6,
                           .release = 0.15},
                       true);
            at += beats;
        }
    }
}

// Root on the beat, fifth on the off-beat, octave on three: a bouncy bass under every bar.
void AddBass(Buffer& b, const Chord& chord, double barStart, double beat) {
    const int pattern[] = {0, 7, 12, 7};
    for (int i = 0; i < 4; ++i)
        Render(b, {.start = barStart + i * beat, .length = beat * 0.7, .freq = MidiToHz(chord.root - 12 + pattern[i]),
                   .wave = Wave::Triangle, .gain = 0.35, .decay = 0.4, .release = 0.05, .lowpass = 900},
               true);
}

void AddArpeggio(Buffer& b, const Song& song, const Chord& chord, double barStart, double beat) {
    const int third = chord.minor ? 3 : 4;
    const int tones[] = {0, third, 7, 12, 7 + 12, 12, 7, third};
    const int steps = static_cast<int>(4 / song.arpStep);
    for (int i = 0; i < steps; ++i)
        Render(b, {.start = barStart + i * song.arpStep * beat, .length = song.arpStep * beat * 0.6,
                   .freq = MidiToHz(chord.root + 12 + tones[i % 8]), .wave = Wave::Triangle, .gain = 0.12,
                   .decay = 0.15, .release = 0.08, .lowpass = 2500},
               true);
}

// A soft kick on one and three, a snap on two and four, closed hats on the off-beats.
void AddDrums(Buffer& b, double barStart, double beat, uint32_t seed) {
    for (int i = 0; i < 4; ++i) {
        const double at = barStart + i * beat;
        if (i % 2 == 0)
            Render(b, {.start = at, .length = 0.12, .freq = 130, .freqEnd = 45, .wave = Wave::Sine, .gain = 0.4,
                       .attack = 0.002, .decay = 0.1, .release = 0.05},
                   true);
        else
            Render(b, {.start = at, .length = 0.06, .freq = 1, .wave = Wave::Noise, .gain = 0.18, .attack = 0.001,
                       .decay = 0.04, .release = 0.05, .lowpass = 5000, .highpass = 1200, .seed = seed + i},
                   true);
        Render(b, {.start = at + beat / 2, .length = 0.02, .freq = 1, .wave = Wave::Noise, .gain = 0.08,
                   .attack = 0.001, .decay = 0.015, .release = 0.02, .highpass = 7000, .seed = seed + 10 + i},
               true);
    }
}

// The whole song rendered into a buffer of exactly its length; every tail wraps round to the start.
Buffer RenderSong(const Song& song) {
    const double beat = 60.0 / song.bpm;
    Buffer b = Silence(4 * beat * song.bars.size());
    for (size_t bar = 0; bar < song.bars.size(); ++bar) {
        const double start = 4 * beat * bar;
        AddBass(b, song.bars[bar], start, beat);
        AddArpeggio(b, song, song.bars[bar], start, beat);
        AddDrums(b, start, beat, static_cast<uint32_t>(100 + 20 * bar));
    }
    AddMelody(b, song, beat);
    Normalize(b, 0.5f);  // under the one-shots, which play at full volume over it
    return b;
}

// 16 bars at 120 beats a minute: 32 seconds, ending on G to lead back to the opening C.
Song Board() {
    return {120,
            {C, G, Am, F, C, G, F, G, Am, F, C, G, F, G, C, G},
            {"E5:1 G5:1 C6:1.5 B5:0.5", "D6:1 B5:1 G5:2", "C6:1 A5:1 E5:1 A5:1", "G5:1.5 F5:0.5 A5:1 C6:1",
             "E6:1 D6:0.5 C6:0.5 G5:2", "B5:1 D6:1 G6:1.5 F6:0.5", "E6:1 C6:1 A5:1 F5:1", "G5:1 B5:1 D6:2",
             "C6:0.5 B5:0.5 A5:1 E5:1 A5:1", "C6:1 A5:0.5 C6:0.5 F6:2", "E6:1 G6:1 E6:1 C6:1",
             "D6:1 B5:1 G5:1 B5:1", "A5:1 C6:1 F6:1 E6:1", "D6:1 B5:1 G5:1 D6:1", "E6:1.5 D6:0.5 C6:1 G5:1",
             "B5:1 D6:1 G5:1 -:1"},
            0.5,
            0.3};
}

// Four quick bars at 150 beats a minute with a running arpeggio: the wheel's excitement.
Song LuckySpin() {
    return {150,
            {C, F, G, C},
            {"G5:0.5 C6:0.5 E6:1 G6:2", "F6:0.5 E6:0.5 C6:1 A5:2", "B5:0.5 D6:0.5 G6:1 F6:1 D6:1",
             "E6:1 C6:1 G5:1 -:1"},
            0.25,
            0.25};
}

}  // namespace

std::vector<Clip> MusicClips() { return {{"BGM", RenderSong(Board())}, {"转盘_背景音乐", RenderSong(LuckySpin())}}; }

}  // namespace synth
