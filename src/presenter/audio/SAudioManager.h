#pragma once
// The game's sounds: looping background music, one-shot game sounds and one-shot interface
// sounds, with the player's music and sound switches kept in the preference store. A behaviour
// on the player runtime's "[GPlayer]" object; the static operations act on that one instance and
// do nothing while there is none.
#include <map>
#include <string>

#include "engine/Audio.h"
#include "engine/Scene.h"
#include "presenter/audio/LimitItem.h"

namespace Master {

class SAudioManager : public engine::Behaviour {
public:
    static constexpr const char* S_PREF_MUSIC_OPEN = "S_PREF_MUSIC_OPEN";
    static constexpr const char* S_PREF_SOUND_OPEN = "S_PREF_SOUND_OPEN";

    // nullptr while there is none.
    static SAudioManager* instance() { return s_instance; }

    static void PlayMusic(const engine::AudioClipPtr& clip);
    // A missing sound resource is logged; the current music goes on.
    static void PlayMusic(const std::string& musicName);
    static void StopMusic();
    static void PlaySound(const engine::AudioClipPtr& clip);
    static void PlaySound(const std::string& soundName);
    static void PlayUISound(const engine::AudioClipPtr& clip);
    static void PlayUISound(const std::string& soundName);
    // At most `limit` plays of `name` counted at once, one more allowed every `duration` seconds.
    static void PlayUISoundLimit(const std::string& name, float duration, int limit);
    // The sound file (Ogg, WAV or MP3) of a UI package item ("ui://..."), as an interface sound.
    static void PlayFairyUISound(const std::string& url);
    // The app went to the background (and back): everything stops sounding until Resume.
    static void Pause();
    static void Resume();
    static const std::string& currentMusicName();

    // The sound resource `name` ("Audio/Merge3": an Ogg, WAV or MP3 file under the assets folder), loaded once;
    // nullptr when there is none.
    static engine::AudioClipPtr LoadClip(const std::string& name);

    bool isMusicOpen() const { return _isMusicOpen; }
    void SetIsMusicOpen(bool value);
    bool isSoundOpen() const { return _isSoundOpen; }
    void SetIsSoundOpen(bool value);
    // Whether game sounds are silenced because the game is not running (a dialog holds it).
    bool listenerPaused() const { return _listenerPaused; }
    const LimitItems& uiLimitSounds() const { return _uiLimitSounds; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayMusicClip(const engine::AudioClipPtr& clip);
    // One-shots overlap freely. Game sounds follow the listener pause; interface sounds, like the
    // music, go on through it.
    void PlayOneShot(const engine::AudioClipPtr& clip, bool followsListener);
    bool CanPlayUISound() const { return _isSoundOpen && !_isPause; }
    void OnRunningChange();

    static inline SAudioManager* s_instance = nullptr;

    engine::AudioClipPtr _currentMusicClip;
    bool _isMusicOpen = true;
    bool _isSoundOpen = true;
    LimitItems _uiLimitSounds;
    bool _isMusicPlaying = false;
    bool _isPause = false;
    std::string _currentMusicName;
    std::map<std::string, engine::AudioClipPtr> _clips;
    bool _listenerPaused = false;
};

}  // namespace Master
