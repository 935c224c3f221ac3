#pragma once
// The main view's power bar: it fills as the player shoots and, while idle, cycles through the
// pictures of the three props every three seconds. While a prop is in use it shows that prop and pulses.
#include "game/board/PropType.h"
#include "ui/UI.h"

namespace RUVU {

class GDPropTargetTools {
public:
    explicit GDPropTargetTools(const ui::GComponentPtr& bar);

    // Tweens the bar to `percent` in half a second.
    void SetValue(float percent);
    void ChangeState();
    void PlayProp(PropEnum kind);
    void StopProp();

    const ui::GComponentPtr& com() const { return m_Com; }
    bool playing() const { return m_Playing; }

private:
    void NextState();
    void Pulse();

    ui::Controller* m_Controller = nullptr;
    ui::GProgressBar* m_GProgressBar = nullptr;
    int m_Index = 0;
    bool m_Playing = false;
    // Numbers the idle step in wait, so that a step scheduled before a prop never runs beside the new one.
    int m_Cycle = 0;
    ui::GComponentPtr m_Com;
};

}  // namespace RUVU
