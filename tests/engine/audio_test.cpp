/*
 * Drives two audio backends through one interface and checks what they play, refuse and log. The
 * silent backend is judged by the list TakePlayed hands back, the SDL_mixer one also by asking the
 * mixer's channels directly. The fixtures write two long tones and a text file into a folder per
 * process, and the SDL fixture adds a driver choice through the environment, which has to be in
 * place before MakeSdlAudio runs. Log lines are caught by replacing the global sink for the length
 * of a scope. The last test covers vibration, which shows up only as a debug line.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/audio/ClipFormat.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// The sink is global and the destructor sets an empty one rather than the one before, so two of
// these must not overlap. The lambda holds `this`, so the object has to stay where it was built.
struct CapturedLog {
    std::vector<std::pair<log::Level, std::string>> lines;
    CapturedLog() {
        log::SetSink([this](log::Level level, std::string_view line) { lines.emplace_back(level, line); });
    }
    ~CapturedLog() { log::SetSink({}); }
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& [level, line] : lines)
            if (level == log::Level::Error) out.push_back(line);
        return out;
    }
};

// Shifts out the lowest byte first, so the file is the same whatever the byte order of the host.
// The rate 8000 is 0x1F40 and goes out as 40 1F 00 00.
template <typename T>
void PutLE(std::ofstream& out, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A mono 16-bit PCM tone long enough to still sound while a test looks at the channels.
void WriteWav(const fs::path& file, int seconds) {
    constexpr uint32_t rate = 8000;
    // 30 seconds give 240000 samples, two bytes each.
    const uint32_t samples = rate * seconds;
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and
    // 8 of the data header make 36, so 30 seconds give 480036.
    PutLE<uint32_t>(out, 36 + samples * 2);
    out << "WAVEfmt ";
    PutLE<uint32_t>(out, 16);
    PutLE<uint16_t>(out, 1);         // PCM
    PutLE<uint16_t>(out, 1);         // mono
    PutLE<uint32_t>(out, rate);
    PutLE<uint32_t>(out, rate * 2);  // bytes per second
    PutLE<uint16_t>(out, 2);         // bytes per frame
    PutLE<uint16_t>(out, 16);
    out << "data";
    PutLE<uint32_t>(out, samples * 2);
    // A step of 0.3 radians at 8000 samples a second is a tone of about 382 Hz. The value passes
    // through int16_t first because converting a negative double straight to an unsigned type is
    // undefined.
    for (uint32_t i = 0; i < samples; ++i)
        PutLE<uint16_t>(out, static_cast<uint16_t>(static_cast<int16_t>(2000 * std::sin(i * 0.3))));
}

class AudioFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("mergeup_audio_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        WriteWav(dir_ / "merge.wav", 30);
        WriteWav(dir_ / "bgm.wav", 30);
        // The unnamed stream closes at the end of the statement, so the text is in the file before
        // a test reads it.
        std::ofstream(dir_ / "notes.txt") << "not a sound";
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

using SilentAudioTest = AudioFiles;

TEST_F(SilentAudioTest, RecordsWhatWasPlayedInOrderAndForgetsItOnceTaken) {
    auto audio = MakeSilentAudio();
    auto merge = audio->LoadClip(dir_ / "merge.wav");
    auto bgm = audio->LoadClip(dir_ / "bgm.wav");
    ASSERT_TRUE(merge && bgm);
    EXPECT_EQ(merge->name(), "merge");
    audio->PlayMusic(bgm, 0.5f);
    audio->PlayOneShot(merge, 1.0f);
    audio->PlayOneShot(merge, 1.0f);
    audio->PlayOneShot(nullptr, 1.0f);  // a clip that failed to load plays nothing
    // Music and one-shots share one list, and the null clip leaves no entry in it.
    EXPECT_EQ(audio->TakePlayed(), (std::vector<std::string>{"bgm", "merge", "merge"}));
    EXPECT_TRUE(audio->TakePlayed().empty());
    // A run nobody asks keeps only the latest plays.
    audio->PlayMusic(bgm, 0.5f);
    for (int i = 0; i < 5000; ++i) audio->PlayOneShot(merge, 1.0f);
    // 5001 plays were made and the last 1024 remain, so the music, which came first, has dropped
    // out.
    EXPECT_EQ(audio->TakePlayed(), std::vector<std::string>(1024, "merge"));
}

TEST_F(SilentAudioTest, AnUnreadableFileGivesNoClipAndOneErrorNamingIt) {
    auto audio = MakeSilentAudio();
    // The second path is the folder itself: it exists, yet it cannot be read as a sound file.
    for (const fs::path& bad : {dir_ / "missing.wav", dir_}) {
        // A new capture each round makes the count of one apply to this path alone.
        CapturedLog log;
        EXPECT_EQ(audio->LoadClip(bad), nullptr) << bad;
        ASSERT_EQ(log.errors().size(), 1u) << bad;
        EXPECT_NE(log.errors()[0].find(bad.string()), std::string::npos) << log.errors()[0];
    }
}

// Without sound a clip is still judged by its first bytes, as the mixer judges it.
TEST_F(SilentAudioTest, AClipMustStartAsAWavOggOrMp3File) {
    using namespace std::string_literals;
    // The `s` suffix keeps the zero bytes: as a plain literal the first head would end after
    // "RIFF\x24". The AVI entry shows that RIFF alone is not enough, and the HTML one that "OggS"
    // counts only at the very start.
    const std::pair<std::string, bool> heads[] = {
        {"RIFF\x24\0\0\0WAVEfmt "s, true},
        {"OggS\0\x02\0\0"s, true},
        {"ID3\x04\0\0"s, true},
        {"\xFF\xFB\x90\x64"s, true},  // an MPEG frame without a tag
        {"not a sound", false},
        {"", false},
        {"RIFF", false},
        {"RIFF\x24\0\0\0AVI LIST"s, false},
        {"WAVE", false},
        {"<html>OggS</html>", false},
    };
    auto audio = MakeSilentAudio();
    for (const auto& [head, accepted] : heads) {
        // The name ends in .wav in each round, even for the Ogg and MP3 heads, so the bytes decide
        // and not the extension.
        const fs::path file = dir_ / "clip.wav";
        std::ofstream(file, std::ios::binary) << head;
        CapturedLog log;
        EXPECT_EQ(audio->LoadClip(file) != nullptr, accepted) << head;
        // Comparing the whole list checks the count and the wording together: nothing for an
        // accepted head, exactly one line for a refused one.
        EXPECT_EQ(log.errors(), accepted ? std::vector<std::string>{}
                                         : std::vector<std::string>{"audio: cannot load " + file.string() +
                                                                    ": not a WAV, Ogg or MP3 file"})
            << head;
    }
}

// A sound resource is named without its extension: the shipped Ogg is found before a WAV of the
// same name, a WAV alone is found, and a name with neither (or only a folder) finds nothing.
TEST_F(AudioFiles, AResourceFindsItsOggBeforeItsWav) {
    // SetUp already wrote merge.wav, so both candidates exist and the order of the search decides.
    std::ofstream(dir_ / "merge.ogg", std::ios::binary) << "OggS";
    // A folder with a clip's extension must not pass for a clip.
    fs::create_directories(dir_ / "folder.ogg");
    EXPECT_EQ(FindClipFile(dir_ / "merge"), dir_ / "merge.ogg");
    EXPECT_EQ(FindClipFile(dir_ / "bgm"), dir_ / "bgm.wav");
    EXPECT_EQ(FindClipFile(dir_ / "notes"), fs::path{});
    EXPECT_EQ(FindClipFile(dir_ / "folder"), fs::path{});
    EXPECT_TRUE(IsClipExtension(".ogg") && IsClipExtension(".wav") && IsClipExtension(".mp3"));
    // ".OGGS" catches a check that compares only the beginning of the extension.
    EXPECT_FALSE(IsClipExtension(".txt") || IsClipExtension("") || IsClipExtension(".OGGS"));
}

TEST_F(SilentAudioTest, PauseStateFollowsTheLastCall) {
    auto audio = MakeSilentAudio();
    EXPECT_FALSE(audio->paused());
    // Two pauses are undone by a single resume, so the state is a flag and not a count.
    audio->SetPaused(true);
    audio->SetPaused(true);
    EXPECT_TRUE(audio->paused());
    audio->SetPaused(false);
    EXPECT_FALSE(audio->paused());
}

// The real mixer on SDL's dummy driver: no sound card needed, yet channels really play.
class SdlAudioTest : public AudioFiles {
protected:
    // The files come first, then the driver. SDL reads the variable when audio is opened, so a
    // test may still change it before it makes its backend.
    void SetUp() override {
        AudioFiles::SetUp();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        ::unsetenv("SDL_AUDIODRIVER");
        AudioFiles::TearDown();
    }

    // Passing -1 to Mix_AllocateChannels and Mix_Volume only asks and changes nothing. Mix_Playing
    // also counts paused channels. Sorting frees the tests from knowing which channel a sound was
    // given.
    static std::vector<int> PlayingVolumes() {
        std::vector<int> volumes;
        for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
            if (Mix_Playing(ch)) volumes.push_back(Mix_Volume(ch, -1));
        std::sort(volumes.begin(), volumes.end());
        return volumes;
    }
};

TEST_F(SdlAudioTest, MusicAndOverlappingOneShotsPlayAtTheirVolumes) {
    CapturedLog log;
    auto audio = MakeSdlAudio();
    auto merge = audio->LoadClip(dir_ / "merge.wav");
    auto bgm = audio->LoadClip(dir_ / "bgm.wav");
    ASSERT_TRUE(merge && bgm);
    EXPECT_EQ(bgm->name(), "bgm");
    audio->PlayOneShot(merge, 0.5f);  // before the music: it must not take the music's channel
    audio->PlayMusic(bgm, 0.25f);
    audio->PlayOneShot(merge, 2.0f);  // clamped to full volume
    // Full volume is 128 in the mixer, so 0.25 gives 32, 0.5 gives 64, and 2.0 is held at 128
    // instead of becoming 256.
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{32, 64, 128}));
    audio->SetMusicVolume(0.75f);
    // Only the music's 32 moves, to 0.75 × 128 = 96; the one-shots keep their own volumes.
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{64, 96, 128}));
    audio->StopMusic();
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{64, 128}));
    EXPECT_EQ(audio->TakePlayed(), (std::vector<std::string>{"merge", "bgm", "merge"}));
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(SdlAudioTest, PausingHoldsEveryChannelIncludingSoundsStartedWhilePaused) {
    auto audio = MakeSdlAudio();
    auto merge = audio->LoadClip(dir_ / "merge.wav");
    auto bgm = audio->LoadClip(dir_ / "bgm.wav");
    audio->PlayMusic(bgm, 1.0f);
    audio->PlayOneShot(merge, 1.0f);
    audio->SetPaused(true);
    EXPECT_TRUE(audio->paused());
    // With -1 the mixer returns how many channels are paused: the music and one one-shot. The
    // sound started during the pause makes it three.
    EXPECT_EQ(Mix_Paused(-1), 2);
    audio->PlayOneShot(merge, 1.0f);
    EXPECT_EQ(Mix_Paused(-1), 3);
    audio->SetPaused(false);
    EXPECT_FALSE(audio->paused());
    EXPECT_EQ(Mix_Paused(-1), 0);
    // All three are still there after the resume, so pausing did not end a sound.
    EXPECT_EQ(PlayingVolumes().size(), 3u);
}

TEST_F(SdlAudioTest, AFireAndForgetClipKeepsSoundingAfterTheCallerDropsIt) {
    auto audio = MakeSdlAudio();
    // The temporary pointer is the test's only hold on the clip and is gone after this statement,
    // so the backend must keep the samples alive while the channel reads them.
    audio->PlayOneShot(audio->LoadClip(dir_ / "merge.wav"), 1.0f);
    EXPECT_EQ(PlayingVolumes().size(), 1u);
}

TEST_F(SdlAudioTest, AFileTheMixerCannotDecodeGivesNoClipAndOneError) {
    auto audio = MakeSdlAudio();
    // One path does not exist; the other exists but holds plain text.
    for (const fs::path& bad : {dir_ / "missing.wav", dir_ / "notes.txt"}) {
        CapturedLog log;
        EXPECT_EQ(audio->LoadClip(bad), nullptr) << bad;
        ASSERT_EQ(log.errors().size(), 1u) << bad;
        EXPECT_NE(log.errors()[0].find(bad.string()), std::string::npos) << log.errors()[0];
    }
}

// So a headless run fails where a run with sound would.
TEST_F(SdlAudioTest, TheSilentBackendRefusesWhatTheMixerRefusesByItsHead) {
    using namespace std::string_literals;
    const std::pair<const char*, std::string> files[] = {
        {"text.wav", "not a sound"},
        {"empty.wav", ""},
        {"short.wav", "RIFF"},
        {"movie.wav", "RIFF\x24\0\0\0AVI LIST"s},
    };
    auto mixer = MakeSdlAudio();
    auto silent = MakeSilentAudio();
    for (const auto& [name, bytes] : files) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        CapturedLog log;
        EXPECT_FALSE(mixer->LoadClip(dir_ / name)) << name;
        EXPECT_FALSE(silent->LoadClip(dir_ / name)) << name;
        // One line from each backend; a total of two would not be reached if either refused in
        // silence.
        EXPECT_EQ(log.errors().size(), 2u) << name;
    }
    // A real tone loads in both, so the refusals above are not a matter of refusing everything.
    EXPECT_TRUE(mixer->LoadClip(dir_ / "merge.wav"));
    EXPECT_TRUE(silent->LoadClip(dir_ / "merge.wav"));
}

TEST_F(SdlAudioTest, BackendsComeAndGoWithoutLeavingTheAudioSubsystemOpen) {
    // Each round ends with the sound still playing. The clip handle is released before the
    // backend, in reverse order of declaration, so the backend is closed with a channel busy.
    for (int round = 0; round < 3; ++round) {
        auto audio = MakeSdlAudio();
        auto clip = audio->LoadClip(dir_ / "merge.wav");
        ASSERT_TRUE(clip) << "round " << round;
        audio->PlayOneShot(clip, 1.0f);
        EXPECT_EQ(PlayingVolumes().size(), 1u) << "round " << round;
    }
    // SDL counts how often a subsystem is opened, so one round without its matching close would
    // leave the flag set here.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST_F(SdlAudioTest, WithoutADeviceItFallsBackToSilenceWithOneError) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    CapturedLog log;
    auto audio = MakeSdlAudio();
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    // The fallback is a working backend: clips still load and plays are still recorded.
    auto clip = audio->LoadClip(dir_ / "merge.wav");
    ASSERT_TRUE(clip);
    audio->PlayOneShot(clip, 1.0f);
    EXPECT_EQ(audio->TakePlayed(), std::vector<std::string>{"merge"});
}

TEST(Haptics, APulseIsADebugLineOnlyWhenDebugLoggingIsOn) {
    // The debug switch is global, so its old value is kept and put back before the ASSERT, which
    // could leave the test early.
    const bool wasOn = log::DebugEnabled();
    CapturedLog log;
    log::SetDebugEnabled(false);
    haptics::Vibrate(40);
    EXPECT_TRUE(log.lines.empty());
    log::SetDebugEnabled(true);
    haptics::Vibrate(40);
    log::SetDebugEnabled(wasOn);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, log::Level::Debug);
    EXPECT_EQ(log.lines[0].second, "Vibrate -> 40");
}

}  // namespace
