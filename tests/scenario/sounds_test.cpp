// Every clip the game asks for is shipped as Ogg Vorbis, loads through the game's own audio and
// the real mixer; the two music loops are seamless; the clips stay small.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/Audio.h"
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

fs::path FileOf(const std::string& name) { return testing_support::SourceDir() / "assets" / (name + ".ogg"); }

// A decoded clip as 16-bit samples, the whole stream: Vorbis trims its last page to the exact length.
struct Pcm {
    int rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;
    double seconds() const { return rate ? static_cast<double>(samples.size()) / (rate * channels) : 0; }
};

Pcm Decode(const fs::path& file) {
    Pcm pcm;
    OggVorbis_File vf;
    if (ov_fopen(file.string().c_str(), &vf) != 0) return pcm;
    const vorbis_info* info = ov_info(&vf, -1);
    pcm.rate = static_cast<int>(info->rate);
    pcm.channels = info->channels;
    std::vector<char> buf(4096);
    int section = 0;
    while (long n = ov_read(&vf, buf.data(), static_cast<int>(buf.size()), 0, 2, 1, &section)) {
        if (n < 0) {
            pcm.samples.clear();
            break;
        }
        const auto* first = reinterpret_cast<const int16_t*>(buf.data());
        pcm.samples.insert(pcm.samples.end(), first, first + n / 2);
    }
    ov_clear(&vf);
    return pcm;
}

TEST(Sounds, EveryClipTheGamePlaysLoadsThroughTheGameAudioAndTheMixer) {
    testing_support::TestApp game;
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        auto mixer = engine::MakeSdlAudio();
        for (const auto& name : GameSounds()) {
            EXPECT_NE(Master::SAudioManager::LoadClip(name), nullptr) << name;
            EXPECT_NE(mixer->LoadClip(FileOf(name)), nullptr) << name;
        }
    }
    ::unsetenv("SDL_AUDIODRIVER");
}

TEST(Sounds, EveryClipIsShortMonoAndAudible) {
    for (const auto& name : GameSounds()) {
        SCOPED_TRACE(name);
        const Pcm pcm = Decode(FileOf(name));
        ASSERT_FALSE(pcm.samples.empty()) << "not an Ogg Vorbis file";
        EXPECT_EQ(pcm.channels, 1);
        int peak = 0;
        for (int16_t s : pcm.samples) peak = std::max(peak, std::abs(int{s}));
        EXPECT_GT(peak, 8000) << "loud enough to hear over the music";
        if (name != "Audio/BGM") {
            EXPECT_LE(pcm.seconds(), 7.0) << "a one-shot or a short loop";
        }
    }
}

// The board's music and the lucky spin's: the decoded loop is exactly as long as written (whole
// beats at 22050 Hz), and across the seam the wave moves no further than between neighbouring
// samples inside the track.
TEST(Sounds, TheMusicLoopsWithoutAClick) {
    RUVU::ResourceMgr r;
    r._InitMgr();
    for (const auto& [name, seconds] : {std::pair{r.BGM, 32.0}, std::pair{r.SpinBG, 6.4}}) {
        SCOPED_TRACE(name);
        const Pcm pcm = Decode(FileOf(name));
        ASSERT_FALSE(pcm.samples.empty()) << "not an Ogg Vorbis file";
        EXPECT_EQ(pcm.samples.size(), static_cast<size_t>(seconds * pcm.rate + 0.5));
        int largestStep = 0;
        for (size_t i = 1; i < pcm.samples.size(); ++i)
            largestStep = std::max(largestStep, std::abs(pcm.samples[i] - pcm.samples[i - 1]));
        EXPECT_LE(std::abs(pcm.samples.front() - pcm.samples.back()), largestStep);
    }
}

// The clips are a good part of the web page's download.
TEST(Sounds, AllClipsTogetherStaySmall) {
    uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(testing_support::SourceDir() / "assets/Audio"))
        if (entry.is_regular_file()) bytes += entry.file_size();
    EXPECT_LE(bytes, uintmax_t{512} << 10);
}

}  // namespace
