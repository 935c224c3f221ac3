/*
 * Sends haptic pulses of two fixed lengths, as long as a manager exists and the player's switch is
 * on. Limited pulses also need a credit from the per-key limits, which Update refills with game
 * time.
 */
#include "presenter/audio/SVibrationManager.h"

#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/Time.h"

namespace Master {

void SVibrationManager::Awake() {
    s_instance = this;
    // A player who never touched the switch gets vibration, as the default is 1.
    _isVibrationOpen = engine::App::Current().prefs().GetInt(S_PREF_VIBRATION_OPEN, 1) == 1;
}

void SVibrationManager::Update() { _limits.Update(engine::Time::deltaTime()); }

void SVibrationManager::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

void SVibrationManager::ShortVibrate() {
    if (s_instance && s_instance->_isVibrationOpen) engine::haptics::Vibrate(kShortMilliseconds);
}

void SVibrationManager::ShortVibrateLimit(const std::string& key, float duration, int limit) {
    if (!s_instance || !s_instance->_isVibrationOpen) return;
    // The switch was tested first, so pulses suppressed by it are not counted against the key.
    if (s_instance->_limits.TryPass(key, duration, limit)) engine::haptics::Vibrate(kDefaultMilliseconds);
}

void SVibrationManager::LongVibrate() {
    if (s_instance && s_instance->_isVibrationOpen) engine::haptics::Vibrate(kDefaultMilliseconds);
}

void SVibrationManager::SetIsVibrationOpen(bool value) {
    if (value == _isVibrationOpen) return;
    _isVibrationOpen = value;
    engine::PlayerPrefs& prefs = engine::App::Current().prefs();
    prefs.SetInt(S_PREF_VIBRATION_OPEN, value ? 1 : 0);
    prefs.Save();
}

}  // namespace Master
