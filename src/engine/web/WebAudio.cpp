/*
 * Plays music and sounds through calls into the page, which hands back integer handles with 0 for
 * none. The music's voice is kept so it can be stopped or changed in volume, while one-shot sounds
 * are started and forgotten. The names of clips asked for collect in a list until TakePlayed
 * empties it.
 */
#include "engine/web/WebAudio.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/web/PageCalls.h"

namespace engine {
namespace {

class WebClip final : public AudioClip {
public:
    WebClip(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
    const std::string& name() const override { return name_; }
    int handle() const { return handle_; }

private:
    std::string name_;
    int handle_;
};

float Clamped(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

// The page's audio context plays; a clip is decoded as it loads, and one still decoding when it is
// played is not heard (music waits for it).
class WebAudio final : public Audio {
public:
    // The voice belongs to the page, so it has to be stopped explicitly.
    ~WebAudio() override { StopMusic(); }

    AudioClipPtr LoadClip(const std::filesystem::path& file) override {
        const int handle = mergeup_audio_open(file.c_str());
        if (!handle) {
            log::Error("audio: cannot read " + file.string());
            return nullptr;
        }
        // The name is the file name without folder or extension: "sounds/pop.ogg" becomes "pop".
        return std::make_shared<WebClip>(file.stem().string(), handle);
    }
    void PlayMusic(const AudioClipPtr& clip, float volume) override {
        // A null clip leaves the current music playing.
        if (!clip) return;
        played_.push_back(clip->name());
        // The old voice must stop before music_ is overwritten, or its handle would be lost.
        StopMusic();
        if (auto* own = dynamic_cast<const WebClip*>(clip.get())) music_ = mergeup_audio_play(own->handle(), Clamped(volume), 1);
    }
    void StopMusic() override {
        if (music_) mergeup_audio_stop(music_);
        music_ = 0;
    }
    void SetMusicVolume(float volume) override {
        if (music_) mergeup_audio_volume(music_, Clamped(volume));
    }
    void PlayOneShot(const AudioClipPtr& clip, float volume) override {
        if (!clip) return;
        played_.push_back(clip->name());
        // While paused, a one-shot is listed as played but not started, and it is not made up for
        // on resuming.
        if (auto* own = dynamic_cast<const WebClip*>(clip.get()); own && !paused_)
            mergeup_audio_play(own->handle(), Clamped(volume), 0);
    }
    void SetPaused(bool paused) override {
        paused_ = paused;
        mergeup_audio_pause(paused);
    }
    bool paused() const override { return paused_; }
    std::vector<std::string> TakePlayed() override { return std::exchange(played_, {}); }

private:
    int music_ = 0;  // the page's voice of the music, 0 for none
    bool paused_ = false;
    std::vector<std::string> played_;
};

}  // namespace

std::unique_ptr<Audio> MakeWebAudio() { return std::make_unique<WebAudio>(); }

}  // namespace engine
