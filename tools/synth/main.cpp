// Writes every sound clip of the game as a WAV file: `mergeup_synth assets/Audio`.
#include <exception>
#include <filesystem>
#include <iostream>

#include "Clips.h"
#include "Wav.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: mergeup_synth AUDIO_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    try {
        for (const auto& clips : {synth::EffectClips(), synth::MusicClips()})
            for (const auto& clip : clips) {
                const auto file = folder / (clip.name + ".wav");
                synth::WriteWav(file, clip.samples);
                std::cout << file.string() << "  " << clip.samples.size() / double(synth::kRate) << " s\n";
            }
    } catch (const std::exception& e) {
        std::cerr << "mergeup_synth: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
