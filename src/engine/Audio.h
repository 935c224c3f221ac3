#pragma once
// Audio playback: one looping music source, overlapping one-shot sounds, and a listener that can
// be paused (everything stops sounding while paused and continues on resume).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    virtual ~AudioClip() = default;
    virtual const std::string& name() const = 0;   // file stem, e.g. "merge"
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

class Audio {
public:
    virtual ~Audio() = default;
    // nullptr (and one error line naming the file) when the file cannot be read.
    virtual AudioClipPtr LoadClip(const std::filesystem::path& file) = 0;
    virtual void PlayMusic(const AudioClipPtr& clip, float volume) = 0;   // loops until stopped
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void PlayOneShot(const AudioClipPtr& clip, float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual bool paused() const = 0;
    // Names of clips started since the last call (music and one-shots; the latest 1024 at most), for
    // tests and logs.
    virtual std::vector<std::string> TakePlayed() = 0;
};

// SDL2_mixer on the default output device; falls back to the silent backend (with one error
// line) when no device can be opened.
std::unique_ptr<Audio> MakeSdlAudio();
// Silent backend that only records what was played; `onClose` runs when it goes.
std::unique_ptr<Audio> MakeSilentAudio(std::function<void()> onClose = {});

// Short vibrations. There is no motor on desktop: a pulse is a debug log line.
namespace haptics {
void Vibrate(int milliseconds);
}

}  // namespace engine
