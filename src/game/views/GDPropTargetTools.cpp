/*
 * Switches the power bar between an idle slide show and the display of a prop in use. ChangeState
 * shows a page and schedules NextState, which advances and calls ChangeState again, so the idle
 * chain feeds itself. PlayProp breaks that chain and starts the pulse; StopProp ends the pulse and
 * starts the chain anew from the page it had reached.
 */
#include "game/views/GDPropTargetTools.h"

#include <array>
#include <stdexcept>

#include "game/board/BoardFrame.h"
#include "game/views/ViewChild.h"
#include "tween/Tween.h"

namespace RUVU {
namespace {

constexpr std::array<const char*, 3> kIdlePages = {"ranbow", "commit", "change"};
constexpr float kIdleStep = 3;
constexpr float kPulseStep = 0.2f;

}  // namespace

GDPropTargetTools::GDPropTargetTools(const ui::GComponentPtr& bar) : m_Com(bar) {
    m_Controller = bar->GetController("c1");
    m_GProgressBar = ViewChild(*bar, "_Img").asProgress();
    if (!m_Controller || !m_GProgressBar) throw std::runtime_error("the power bar needs controller c1 and progress bar _Img");
    m_GProgressBar->SetValue(0);
    ChangeState();
}

void GDPropTargetTools::SetValue(float percent) { m_GProgressBar->TweenValue(percent, 0.5f); }

void GDPropTargetTools::ChangeState() {
    // Keeps an idle page from replacing the picture of the prop in use.
    if (m_Playing) return;
    m_Controller->SetSelectedPage(kIdlePages[static_cast<std::size_t>(m_Index)]);
    const int cycle = ++m_Cycle;
    frame::After(kIdleStep, [this, cycle] {
        // A step scheduled as number 5 does nothing once m_Cycle has moved on to 6.
        if (cycle == m_Cycle) NextState();
    });
}

void GDPropTargetTools::NextState() {
    m_Index = (m_Index + 1) % static_cast<int>(kIdlePages.size());
    ChangeState();
}

void GDPropTargetTools::PlayProp(PropEnum kind) {
    m_Playing = true;
    // Outdates the idle step still waiting, which cannot be called back.
    ++m_Cycle;
    Pulse();
    if (kind == PropEnum::RainBowEnum) m_Controller->SetSelectedPage("rainbow_full");
    if (kind == PropEnum::ElimentLightEnum) m_Controller->SetSelectedPage("commit_full");
    if (kind == PropEnum::RandomUplevelEnum) m_Controller->SetSelectedPage("change_full");
}

// Grows and settles while the prop is in use; it stops after the step it is in.
void GDPropTargetTools::Pulse() {
    m_Com->TweenScale({1.3f, 1.3f}, kPulseStep)->OnComplete([this] {
        if (!m_Playing) return;
        m_Com->TweenScale({1.1f, 1.1f}, kPulseStep)->OnComplete([this] {
            if (m_Playing) Pulse();
        });
    });
}

// The pulse stops where it is; the bar settles back to its resting size.
void GDPropTargetTools::StopProp() {
    // Cleared first, since ChangeState below does nothing while it is set.
    m_Playing = false;
    // Ends the running pulse step so that it doesn't compete with the tween back to full size.
    tween::Package::Kill(m_Com.get());
    m_Com->TweenScale({1, 1}, kPulseStep);
    ChangeState();
}

}  // namespace RUVU
