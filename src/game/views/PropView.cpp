#include "game/views/PropView.h"

#include "game/views/ViewChild.h"
#include "tween/Tween.h"

namespace RUVU {
namespace {

constexpr float kFade = 0.3f;
constexpr float kMaskAlpha = 0.6f;

}  // namespace

void PropView::_Init() {
    m_Mask = ViewChild(*FairyComponent, "mask").shared_from_this();
    m_Mask->SetVisible(false);
}

// A fade still running from the last show or close gives way to the new one.
void PropView::ShowMask() {
    tween::Package::Kill(m_Mask.get());
    m_Mask->SetVisible(true);
    m_Mask->SetTouchable(true);
    m_Mask->TweenFade(kMaskAlpha, kFade);
}

// A closing mask lets touches through at once: the board is playable again while it fades.
void PropView::CloseMask() {
    tween::Package::Kill(m_Mask.get());
    m_Mask->SetTouchable(false);
    m_Mask->TweenFade(0, kFade)->OnComplete([mask = m_Mask] { mask->SetVisible(false); });
}

}  // namespace RUVU
