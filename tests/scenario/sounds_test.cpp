// Every clip the game asks for is shipped, loads through the game's own audio, and is a WAV the
// real mixer decodes; the board's music is a seamless loop; the clips stay small.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/board/ResourceMgr.h"
#include "presenter/audio/SAudioManager.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;

// The board's clips by the resource manager's own names, then the combo and coin counter sounds.
std::vector<std::string> GameSounds() {
    RUVU::ResourceMgr r;
    r._InitMgr();
    std::vector<std::string> names{r.ShootCube, r.SpinBG, r.ReturnSpin, r.Inptr, r.AwardSpin,
                                   r.Merge,     r.Light,  r.UpLevel,    r.BGM};
    for (int count = 1; count <= 10; ++count) names.push_back("Audio/combo/combo_" + std::to_string(count));
    names.push_back("Audio/通用_数字增加");
    names.push_back("Audio/抽卡");
    return names;
}

fs::path FileOf(const std::string& name) { return testing_support::SourceDir() / "assets" / (name + ".wav"); }

// A decoded clip as the mixer would get it.
struct Pcm {
    SDL_AudioSpec spec{};
    std::vector<int16_t> samples;
    double seconds() const { return static_cast<double>(samples.size()) / spec.freq; }
};

Pcm Decode(const fs::path& file) {
    Pcm pcm;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &pcm.spec, &data, &bytes)) return pcm;
    const auto* first = reinterpret_cast<const int16_t*>(data);
    pcm.samples.assign(first, first + bytes / 2);
    SDL_FreeWAV(data);
    return pcm;
}

TEST(Sounds, EveryClipTheGamePlaysLoadsThroughTheGameAudio) {
    testing_support::TestApp game;
    for (const auto& name : GameSounds()) EXPECT_NE(Master::SAudioManager::LoadClip(name), nullptr) << name;
}

TEST(Sounds, EveryClipIsShortMono16BitAndAudible) {
    for (const auto& name : GameSounds()) {
        SCOPED_TRACE(name);
        const Pcm pcm = Decode(FileOf(name));
        ASSERT_FALSE(pcm.samples.empty()) << SDL_GetError();
        EXPECT_EQ(pcm.spec.format, AUDIO_S16LSB);
        EXPECT_EQ(pcm.spec.channels, 1);
        int peak = 0;
        for (int16_t s : pcm.samples) peak = std::max(peak, std::abs(int{s}));
        EXPECT_GT(peak, 8000) << "loud enough to hear over the music";
        if (name != "Audio/BGM") {
            EXPECT_LE(pcm.seconds(), 7.0) << "a one-shot or a short loop";
        }
    }
}

TEST(Sounds, TheBoardMusicLoopsWithoutAClick) {
    const Pcm pcm = Decode(FileOf("Audio/BGM"));
    ASSERT_FALSE(pcm.samples.empty()) << SDL_GetError();
    EXPECT_GE(pcm.seconds(), 20.0);
    EXPECT_LE(pcm.seconds(), 40.0);
    // Across the seam the wave moves no further than between neighbouring samples inside the track.
    int largestStep = 0;
    for (size_t i = 1; i < pcm.samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(pcm.samples[i] - pcm.samples[i - 1]));
    EXPECT_LE(std::abs(pcm.samples.front() - pcm.samples.back()), largestStep);
}

TEST(Sounds, AllClipsTogetherStaySmall) {
    uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(testing_support::SourceDir() / "assets/Audio"))
        if (entry.is_regular_file()) bytes += entry.file_size();
    EXPECT_LE(bytes, uintmax_t{3} << 20);
}

}  // namespace
