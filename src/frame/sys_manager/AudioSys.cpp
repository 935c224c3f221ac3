/*
 * Turns a sound name into a clip under the Audio folder and passes it to the app's audio service,
 * as a one-shot or as the background loop. The loop's clip stays held after a stop, so OpenAudio
 * can start it again without loading.
 */
#include "frame/sys_manager/AudioSys.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/ClipFormat.h"

namespace KXBASE {

engine::AudioClipPtr AudioSys::LoadAudio(const std::string& name) {
    const auto file = engine::FindClipFile(engine::Resources::root() / "Audio" / name);
    if (!file.empty()) return engine::App::Current().audio().LoadClip(file);
    engine::log::Error("AudioSys: no sound Audio/" + name);
    return nullptr;
}

// Mute is tested here too, so a muted call skips the file search and the load.
void AudioSys::PlayAudio(const std::string& name) {
    if (m_Mute) return;
    PlayAudio(LoadAudio(name));
}

void AudioSys::PlayAudio(const engine::AudioClipPtr& clip) {
    if (m_Mute || !clip) return;
    engine::App::Current().audio().PlayOneShot(clip, 1.f);
}

void AudioSys::PlayBGAudio(const std::string& name) {
    if (m_Mute) return;
    m_BGClip = LoadAudio(name);
    OpenAudio();
}

void AudioSys::CloseAudio() {
    if (m_Mute) return;
    engine::App::Current().audio().StopMusic();
}

void AudioSys::OpenAudio() {
    if (m_Mute || !m_BGClip) return;
    engine::App::Current().audio().PlayMusic(m_BGClip, 1.f);
}

// Muting stops the background loop; unmuting starts it again.
void AudioSys::SetMute(bool mute) {
    // Set before the branch, because OpenAudio returns early while the flag is on.
    m_Mute = mute;
    if (mute) engine::App::Current().audio().StopMusic();
    else OpenAudio();
}

}  // namespace KXBASE
