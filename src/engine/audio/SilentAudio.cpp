/*
 * An audio backend that makes no sound: a clip is checked and reduced to its name, and starting
 * one only notes that name until TakePlayed empties the list. LoadClip reads just the head of a
 * file, so damage further in passes unnoticed here. Volumes and StopMusic have no effect, and the
 * pause flag is stored and reported without holding back the recording of names.
 */
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/audio/ClipFormat.h"
#include "engine/audio/PlayedNames.h"

namespace engine {
namespace {

class SilentClip final : public AudioClip {
public:
    explicit SilentClip(std::string name) : name_(std::move(name)) {}
    const std::string& name() const override { return name_; }

private:
    std::string name_;
};

// Answers like a real device, so headless runs exercise the same calls and tests can see them.
class SilentAudio final : public Audio {
public:
    explicit SilentAudio(std::function<void()> onClose) : onClose_(std::move(onClose)) {}
    ~SilentAudio() override {
        // Calling an empty std::function throws, and a throw out of a destructor ends the program.
        if (onClose_) onClose_();
    }
    SilentAudio(const SilentAudio&) = delete;
    SilentAudio& operator=(const SilentAudio&) = delete;

    AudioClipPtr LoadClip(const std::filesystem::path& file) override {
        std::error_code ec;
        std::ifstream in(file, std::ios::binary);
        // On some platforms a directory opens as a stream, so the file type is tested as well.
        if (!std::filesystem::is_regular_file(file, ec) || !in) {
            log::Error("audio: cannot read " + file.string());
            return nullptr;
        }
        std::string head(kClipHeadBytes, '\0');
        // Cut to what was read: a 5-byte file leaves 5 characters, not 12 padded with zeros.
        head.resize(static_cast<std::size_t>(in.read(head.data(), kClipHeadBytes).gcount()));
        if (!IsClipFormat(head)) {
            log::Error("audio: cannot load " + file.string() + ": not a WAV, Ogg or MP3 file");
            return nullptr;
        }
        return std::make_shared<SilentClip>(file.stem().string());
    }
    void PlayMusic(const AudioClipPtr& clip, float) override { Record(clip); }
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
    void PlayOneShot(const AudioClipPtr& clip, float) override { Record(clip); }
    void SetPaused(bool paused) override { paused_ = paused; }
    bool paused() const override { return paused_; }
    std::vector<std::string> TakePlayed() override { return played_.Take(); }

private:
    void Record(const AudioClipPtr& clip) {
        // A null clip, as a failed LoadClip returns, leaves no name.
        if (clip) played_.Record(clip->name());
    }

    std::function<void()> onClose_;
    bool paused_ = false;
    PlayedNames played_;
};

}  // namespace

std::unique_ptr<Audio> MakeSilentAudio(std::function<void()> onClose) {
    return std::make_unique<SilentAudio>(std::move(onClose));
}

}  // namespace engine
