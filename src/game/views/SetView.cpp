/*
 * Binds the settings controls to the managers that hold the real state; the view keeps no copy of
 * a setting. OnInit finds the controls, OnEnter fills them from the managers, and the listeners
 * write each change straight back. Switches and links report their setting code before they act,
 * while a language change is not tracked.
 */
#include "game/views/SetView.h"

#include <string>
#include <vector>

#include "game/board/GameConfig.h"
#include "presenter/audio/SAudioManager.h"
#include "presenter/audio/SVibrationManager.h"
#include "presenter/language/LanguageMgr.h"
#include "facade/QuarnSDK.h"
#include "sdk/track/SdkTrack.h"
#include "sdk/track/TrackConfig.h"

namespace RUVU {
namespace {

using Language::LanguageMgr;
using Master::SAudioManager;
using Master::SVibrationManager;

void TrackSetting(SetView::SettingCode code) {
    Quarn::SdkTrack::Track512Commit(Quarn::TrackConfig::c_setting, static_cast<int>(code));
}

}  // namespace

SetView::SetView() { SetContent(UIConfig::SetView); }

// Has to run before OnEnter and InitTouchListener, which use these pointers without a null check.
// The combo box stays owned by the content pane.
void SetView::OnInit() {
    ui::GComponent& content = *contentPane();
    m_MusicToggle = std::make_unique<GDToggleTools>(content.GetChild("_MusicBtn"));
    m_AudioToggle = std::make_unique<GDToggleTools>(content.GetChild("_AudioBtn"));
    m_VibrationToggle = std::make_unique<GDToggleTools>(content.GetChild("_VibrationBtn"));
    m_Language = content.GetChild("_Language")->asComboBox();
}

// The switches are set from the managers on entry, so they also show a change made elsewhere since
// the last opening.
void SetView::OnEnter() {
    m_MusicToggle->SetType(SAudioManager::instance()->isMusicOpen());
    m_AudioToggle->SetType(SAudioManager::instance()->isSoundOpen());
    m_VibrationToggle->SetType(SVibrationManager::instance()->isVibrationOpen());
    ShowLanguages();
}

// Each language is listed by its own name and chosen by its code.
void SetView::ShowLanguages() {
    std::vector<std::string> names, codes;
    for (const auto& [code, name] : LanguageMgr::supportTypes()) {
        codes.push_back(code);
        names.push_back(name);
    }
    // Item n and value n belong together, so both lists are filled in one pass. The current code
    // is selected last, when the values it has to match are in place.
    m_Language->SetItems(std::move(names));
    m_Language->SetValues(std::move(codes));
    m_Language->SetValue(LanguageMgr::curLanguageKey());
}

void SetView::InitTouchListener() {
    m_MusicToggle->AddClick([](ToggleType type) {
        TrackSetting(SettingCode::Music);
        SAudioManager::instance()->SetIsMusicOpen(type == ToggleType::Open);
    });
    m_AudioToggle->AddClick([](ToggleType type) {
        TrackSetting(SettingCode::Sound);
        SAudioManager::instance()->SetIsSoundOpen(type == ToggleType::Open);
    });
    m_VibrationToggle->AddClick([](ToggleType type) {
        TrackSetting(SettingCode::Vibration);
        SVibrationManager::instance()->SetIsVibrationOpen(type == ToggleType::Open);
    });
    AddLink("_PrivacyBtn", SettingCode::Privacy, &Quarn::QuarnSDK::Jump2PrivacyCenter);
    AddLink("_TermsBtn", SettingCode::Terms, &Quarn::QuarnSDK::Jump2TermsUse);
    AddLink("_ContactBtn", SettingCode::Contact, &Quarn::QuarnSDK::Jump2Email);
    m_Language->onChanged.Add([this] { LanguageMgr::SetCurLanguageKey(m_Language->value()); });
    AddButtonClick("_CloseBtn", [this] { Close(); });
}

void SetView::AddLink(const char* button, SettingCode code, void (*jump)()) {
    // Both are captured by value because the handler runs long after AddLink has returned.
    AddButtonClick(button, [code, jump] {
        TrackSetting(code);
        jump();
    });
}

}  // namespace RUVU
