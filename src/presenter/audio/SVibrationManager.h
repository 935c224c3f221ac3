#pragma once
// Short haptic pulses on merges and coin flights, with the player's vibration switch kept in the
// preference store. A behaviour on the player runtime's "[GPlayer]" object. Desktop has no motor:
// the engine logs each pulse.
#include <string>

#include "engine/Scene.h"
#include "presenter/audio/LimitItem.h"

namespace Master {

class SVibrationManager : public engine::Behaviour {
public:
    static constexpr const char* S_PREF_VIBRATION_OPEN = "S_PREF_VIBRATION_OPEN";
    // Pulse lengths of the light tap and of the platform's default vibration.
    static constexpr int kShortMilliseconds = 20;
    static constexpr int kDefaultMilliseconds = 400;

    // nullptr while there is none.
    static SVibrationManager* instance() { return s_instance; }

    static void ShortVibrate();
    // At most `limit` pulses of `key` counted at once, one more allowed every `duration` seconds.
    static void ShortVibrateLimit(const std::string& key, float duration, int limit);
    static void LongVibrate();

    bool isVibrationOpen() const { return _isVibrationOpen; }
    void SetIsVibrationOpen(bool value);
    const LimitItems& limits() const { return _limits; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline SVibrationManager* s_instance = nullptr;

    bool _isVibrationOpen = true;
    LimitItems _limits;
};

}  // namespace Master
