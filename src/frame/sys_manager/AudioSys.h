#pragma once
// The frame's own sound playback: one-shot clips and one background loop, all silent while muted.
// The game plays its sounds through the presenters' audio manager instead.
#include <string>

#include "engine/Audio.h"
#include "frame/sys_manager/ISys.h"

namespace KXBASE {

class AudioSys : public ISys {
public:
    void PlayAudio(const std::string& name);
    void PlayAudio(const engine::AudioClipPtr& clip);
    void PlayBGAudio(const std::string& name);
    void CloseAudio();
    void OpenAudio();
    void SetMute(bool mute);

private:
    // The clip "Audio/" + name of the assets folder, in any format the mixer reads.
    static engine::AudioClipPtr LoadAudio(const std::string& name);

    engine::AudioClipPtr m_BGClip;
    bool m_Mute = false;
};

}  // namespace KXBASE
