// Writes every sound clip of the game as a WAV file: `mergeup_synth assets/Audio`.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "Clips.h"
#include "Wav.h"

int main(int argc, char** argv) {
    CLI::App cli{"Writes every sound clip of the game as a WAV file into AUDIO_FOLDER."};
    cli.name("mergeup_synth");
    std::string folder;
    cli.add_option("AUDIO_FOLDER", folder, "Folder the clips are written to (assets/Audio)")->required();
    // Asking for help also arrives as an exception. CallForHelp derives from ParseError, so it
    // must be caught first or help would end as an error with code 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "mergeup_synth: " << e.what() << "\n";
        return 2;
    }
    try {
        // Both lists are built before the loop starts, so all clips are synthesised before the
        // first file is written.
        for (const auto& clips : {synth::EffectClips(), synth::MusicClips()})
            for (const auto& clip : clips) {
                // A name like "combo/combo_3" leads to a subfolder, which WriteWav creates.
                const auto file = std::filesystem::path(folder) / (clip.name + ".wav");
                synth::WriteWav(file, clip.samples);
                std::cout << file.string() << "  " << clip.samples.size() / double(synth::kRate) << " s\n";
            }
    } catch (const std::exception& e) {
        std::cerr << "mergeup_synth: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
