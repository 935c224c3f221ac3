#pragma once
// The settings: music, sound and vibration switches, the interface language, and the privacy,
// terms and contact links of the native side.
#include <memory>

#include "game/views/GDToggleTools.h"
#include "game/views/GameDialog.h"

namespace RUVU {

class SetView : public GameDialog<SetView> {
public:
    // The "c_setting" code of each control.
    enum class SettingCode { Music = 1, Sound = 2, Vibration = 3, Privacy = 4, Terms = 5, Contact = 6 };

    SetView();

    void OnInit() override;
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;
    ui::GObject* BackButton() override { return contentPane()->GetChild("_CloseBtn").get(); }

private:
    void ShowLanguages();
    void AddLink(const char* button, SettingCode code, void (*jump)());

    std::unique_ptr<GDToggleTools> m_MusicToggle;
    std::unique_ptr<GDToggleTools> m_AudioToggle;
    std::unique_ptr<GDToggleTools> m_VibrationToggle;
    ui::GComboBox* m_Language = nullptr;
};

}  // namespace RUVU
