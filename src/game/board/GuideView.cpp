/*
 * Shows the tutorial overlay and tracks the step that GuideMgr reports through NextGuid, which
 * decides both the page shown and whether a tap on the mask closes the view.
 */
#include "game/board/GuideView.h"

#include <string>

#include "game/board/BoardFrame.h"
#include "game/board/GameConfig.h"
#include "presenter/language/LanguageMgr.h"

namespace RUVU {

void GuideView::_Init() {
    m_Hand = FairyComponent->GetChild("_Hand");
    m_Mask = FairyComponent->GetChild("_Mask");
    m_Controller = FairyComponent->GetController("c1");
    if (m_Controller) m_Controller->SetSelectedPage("1");
    if (m_Mask) m_Mask->onClick.Set([this] { MaskHundler(); });
    Language::LanguageMgr::AddObserver(FairyComponent.get(), true);
}

void GuideView::ShowHand() {
    if (m_Hand) m_Hand->SetVisible(true);
}

void GuideView::HiddenHand() {
    if (m_Hand) m_Hand->SetVisible(false);
}

void GuideView::ChangeHandPos(engine::Vector3 pos) {
    if (m_Hand) m_Hand->SetXY(pos.x, pos.y + 650);
}

void GuideView::NextGuid(int step) {
    // A step outside the range leaves page and index as they were.
    if (step < 0 || step > 3) return;
    m_Index = step;
    if (m_Controller) m_Controller->SetSelectedPage(std::to_string(step + 1));
}

void GuideView::MaskHundler() {
    // ResetView sets 1, so taps do nothing until NextGuid(3).
    if (m_Index > 2) frame::Views()->CloseView(UIConfig::GuideView);
}

}  // namespace RUVU
