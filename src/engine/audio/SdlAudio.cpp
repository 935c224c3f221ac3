#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/audio/PlayedNames.h"

namespace engine {
namespace {

constexpr int kMusicChannel = 0;  // reserved, so one-shots never take the music's place
constexpr int kOneShotChannels = 32;

int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

class SdlClip final : public AudioClip {
public:
    SdlClip(std::string name, Mix_Chunk* chunk) : name_(std::move(name)), chunk_(chunk) {}
    // Mix_FreeChunk stops any channel still playing it, so dropping a clip early is safe.
    ~SdlClip() override { Mix_FreeChunk(chunk_); }
    SdlClip(const SdlClip&) = delete;
    SdlClip& operator=(const SdlClip&) = delete;

    const std::string& name() const override { return name_; }
    Mix_Chunk* chunk() const { return chunk_; }

private:
    std::string name_;
    Mix_Chunk* chunk_;
};

// Music is a looping chunk on its own channel: one mechanism for everything, and pausing all
// channels pauses the music too.
class SdlAudio final : public Audio {
public:
    SdlAudio() {
        Mix_AllocateChannels(1 + kOneShotChannels);
        Mix_ReserveChannels(1);
    }
    ~SdlAudio() override {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    AudioClipPtr LoadClip(const std::filesystem::path& file) override {
        // We close the file ourselves: SDL_mixer 2.6 leaks it when no decoder accepts the data.
        SDL_RWops* in = SDL_RWFromFile(file.string().c_str(), "rb");
        Mix_Chunk* chunk = in ? Mix_LoadWAV_RW(in, 0) : nullptr;
        if (in) SDL_RWclose(in);
        if (!chunk) {
            log::Error("audio: cannot load " + file.string() + ": " + Mix_GetError());
            return nullptr;
        }
        return std::make_shared<SdlClip>(file.stem().string(), chunk);
    }

    void PlayMusic(const AudioClipPtr& clip, float volume) override {
        if (!clip) return;
        played_.Record(clip->name());
        music_ = clip;
        Mix_Volume(kMusicChannel, MixVolume(volume));
        Start(kMusicChannel, *clip, -1);
    }

    void StopMusic() override {
        Mix_HaltChannel(kMusicChannel);
        music_.reset();
    }

    void SetMusicVolume(float volume) override { Mix_Volume(kMusicChannel, MixVolume(volume)); }

    void PlayOneShot(const AudioClipPtr& clip, float volume) override {
        if (!clip) return;
        played_.Record(clip->name());
        int channel = Start(-1, *clip, 0);
        if (channel < 0) return;  // every channel busy: this sound is dropped
        Mix_Volume(channel, MixVolume(volume));
        oneShots_[channel - 1] = clip;  // keeps a fire-and-forget clip alive while it sounds
    }

    void SetPaused(bool paused) override {
        paused_ = paused;
        if (paused) Mix_Pause(-1);
        else Mix_Resume(-1);
    }
    bool paused() const override { return paused_; }
    std::vector<std::string> TakePlayed() override { return played_.Take(); }

private:
    // A sound started while paused waits for the resume, like everything else.
    int Start(int channel, const AudioClip& clip, int loops) {
        auto* own = dynamic_cast<const SdlClip*>(&clip);  // a clip of another backend has no samples here
        if (!own) return -1;
        int used = Mix_PlayChannel(channel, own->chunk(), loops);
        if (used >= 0 && paused_) Mix_Pause(used);
        return used;
    }

    bool paused_ = false;
    AudioClipPtr music_;
    std::array<AudioClipPtr, kOneShotChannels> oneShots_;
    PlayedNames played_;
};

}  // namespace

std::unique_ptr<Audio> MakeSdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Error(std::string("audio: no sound (") + SDL_GetError() + "), playing silently");
        return MakeSilentAudio();
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::Error(std::string("audio: no output device (") + Mix_GetError() + "), playing silently");
        // Closing SDL's audio waits for its device watcher (about 0.1 s): not before the first frame.
        return MakeSilentAudio([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); });
    }
    return std::make_unique<SdlAudio>();
}

}  // namespace engine
