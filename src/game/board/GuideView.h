#pragma once
// The tutorial's overlay: a dimming mask, a hand pointing at the forced column and a page of text
// per step. Tapping the mask closes it once the last step is done.
#include "frame/view_sys/IFView.h"
#include "engine/Math.h"
#include "ui/Controller.h"

namespace RUVU {

class GuideView : public KXBASE::IFView {
public:
    void _Init() override;
    void ShowHand();
    void HiddenHand();
    // The hand points at `pos` from 650 units below it.
    void ChangeHandPos(engine::Vector3 pos);
    // Steps 0 to 3 show pages "1" to "4".
    void NextGuid(int step);
    void ResetView() { m_Index = 1; }
    void MaskHundler();

private:
    ui::GObjectPtr m_Hand;
    ui::GObjectPtr m_Mask;
    ui::Controller* m_Controller = nullptr;
    int m_Index = 1;
};

}  // namespace RUVU
