/*
 * Routes sound requests to the engine's audio device through the one live behaviour, which Awake
 * publishes and OnDestroy withdraws. Requests by name are first turned into clips by LoadClip;
 * music then goes through PlayMusicClip and one-shots through PlayOneShot, where the player's
 * switches are applied. Two flags silence one-shots: _isPause, set between Pause and Resume, stops
 * interface sounds, while _listenerPaused stops game sounds and also follows the running state of
 * the game once Start has registered for it.
 */
#include "presenter/audio/SAudioManager.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/audio/ClipFormat.h"
#include "presenter/runtime/SPlayer.h"
#include "ui/UIPackage.h"

namespace Master {
namespace {

engine::Audio& Device() { return engine::App::Current().audio(); }
engine::PlayerPrefs& Prefs() { return engine::App::Current().prefs(); }

// A key that was never stored reads as 1, so both switches start on.
bool ReadSwitch(const char* key) { return Prefs().GetInt(key, 1) == 1; }

void WriteSwitch(const char* key, bool value) {
    Prefs().SetInt(key, value ? 1 : 0);
    Prefs().Save();
}

engine::AudioClipPtr LoadFile(const std::string& name) {
    const auto file = engine::FindClipFile(engine::Resources::root() / name);
    return file.empty() ? nullptr : Device().LoadClip(file);
}

}  // namespace

engine::AudioClipPtr SAudioManager::LoadClip(const std::string& name) {
    if (name.empty()) return nullptr;
    if (!s_instance) return LoadFile(name);
    // The reference points into the cache, so the assignment below fills the slot. A failed load
    // leaves nullptr there, and the next call for that name looks for the file again.
    engine::AudioClipPtr& clip = s_instance->_clips[name];
    if (!clip) clip = LoadFile(name);
    return clip;
}

void SAudioManager::Awake() {
    s_instance = this;
    _isMusicOpen = ReadSwitch(S_PREF_MUSIC_OPEN);
    _isSoundOpen = ReadSwitch(S_PREF_SOUND_OPEN);
}

void SAudioManager::Start() {
    SPlayer::listener().OnRunningChange(this, [this] { OnRunningChange(); });
}

void SAudioManager::Update() { _uiLimitSounds.Update(engine::Time::deltaTime()); }

void SAudioManager::OnDestroy() {
    // The callback registered in Start captures this, so it has to go before the object does.
    SPlayer::listener().Remove(this);
    // Another manager may have woken since and taken the slot; its registration must survive this
    // one's end.
    if (s_instance == this) s_instance = nullptr;
}

// Game sounds stop while a dialog or a pause holds the game; music and interface sounds go on.
void SAudioManager::OnRunningChange() {
    if (_isSoundOpen) _listenerPaused = !SPlayer::isRunning();
}

void SAudioManager::PlayMusic(const engine::AudioClipPtr& clip) {
    if (!s_instance || !clip) return;
    s_instance->_currentMusicName = clip->name();
    s_instance->PlayMusicClip(clip);
}

void SAudioManager::PlayMusic(const std::string& musicName) {
    if (!s_instance || musicName.empty()) return;
    engine::AudioClipPtr clip = LoadClip(musicName);
    if (!clip) {
        engine::log::Error("AudioManager->PlayMusic not found audio:" + musicName);
        return;
    }
    s_instance->_currentMusicName = musicName;
    s_instance->PlayMusicClip(clip);
}

void SAudioManager::PlayMusicClip(const engine::AudioClipPtr& clip) {
    // Remembered even while music is switched off, so that SetIsMusicOpen can start the latest
    // request later.
    _currentMusicClip = clip;
    if (!_isMusicOpen) return;
    Device().StopMusic();
    Device().PlayMusic(clip, 1.f);
    _isMusicPlaying = true;
}

void SAudioManager::StopMusic() {
    if (!s_instance || !s_instance->_isMusicPlaying) return;
    Device().StopMusic();
    s_instance->_isMusicPlaying = false;
}

void SAudioManager::PlaySound(const engine::AudioClipPtr& clip) {
    if (s_instance) s_instance->PlayOneShot(clip, true);
}

void SAudioManager::PlaySound(const std::string& soundName) {
    if (s_instance) PlaySound(LoadClip(soundName));
}

void SAudioManager::PlayUISound(const engine::AudioClipPtr& clip) {
    if (s_instance && !s_instance->_isPause) s_instance->PlayOneShot(clip, false);
}

void SAudioManager::PlayUISound(const std::string& soundName) {
    if (s_instance) PlayUISound(LoadClip(soundName));
}

void SAudioManager::PlayUISoundLimit(const std::string& name, float duration, int limit) {
    if (!s_instance) return;
    engine::AudioClipPtr clip = LoadClip(name);
    if (!clip) {
        engine::log::Error("AudioManager->not found audio:" + name);
        return;
    }
    // Checked before TryPass, which counts the play: a request made while sounds are off or paused
    // must not use up a credit.
    if (!s_instance->CanPlayUISound()) return;
    if (s_instance->_uiLimitSounds.TryPass(name, duration, limit))
        s_instance->PlayOneShot(clip, false);
}

void SAudioManager::PlayFairyUISound(const std::string& url) {
    if (!s_instance || !s_instance->CanPlayUISound()) return;
    const ui::PackageItem* item = ui::UIPackage::GetItemByURL(url);
    if (!item || !item->owner || !engine::IsClipExtension(item->file.extension())) return;
    // Loaded through the device and not through _clips, whose keys are names under the assets
    // root, while this file lies in its package's folder. A null clip is dropped in PlayOneShot.
    s_instance->PlayOneShot(Device().LoadClip(item->owner->folder() / item->file), false);
}

void SAudioManager::PlayOneShot(const engine::AudioClipPtr& clip, bool followsListener) {
    if (!_isSoundOpen || !clip) return;
    if (_listenerPaused && followsListener) return;
    Device().PlayOneShot(clip, 1.f);
}

void SAudioManager::SetIsMusicOpen(bool value) {
    if (value == _isMusicOpen) return;
    // Set before the calls below, since PlayMusicClip starts nothing while the switch is off.
    _isMusicOpen = value;
    WriteSwitch(S_PREF_MUSIC_OPEN, value);
    if (value) {
        if (_currentMusicClip) PlayMusicClip(_currentMusicClip);
    } else {
        StopMusic();
    }
}

void SAudioManager::SetIsSoundOpen(bool value) {
    if (value == _isSoundOpen) return;
    _isSoundOpen = value;
    WriteSwitch(S_PREF_SOUND_OPEN, value);
}

void SAudioManager::Pause() {
    if (!s_instance || s_instance->_isPause) return;
    s_instance->_isPause = true;
    // PlaySound does not look at _isPause; this flag is what holds game sounds back during the
    // pause.
    s_instance->_listenerPaused = true;
    Device().SetPaused(true);
}

void SAudioManager::Resume() {
    if (!s_instance || !s_instance->_isPause) return;
    s_instance->_isPause = false;
    s_instance->_listenerPaused = false;
    Device().SetPaused(false);
}

const std::string& SAudioManager::currentMusicName() {
    // Gives callers a reference that stays valid when there is no manager.
    static const std::string none;
    return s_instance ? s_instance->_currentMusicName : none;
}

}  // namespace Master
