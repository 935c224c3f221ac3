/*
 * Runs the star rating dialog. OnInit looks up the controls and makes the lit stars transparent,
 * and InitTouchListener, which relies on those lookups, connects the buttons. The first star tap
 * plays the star animation, records the rating and switches the state page; the feedback, store
 * and close buttons each report an event and close the dialog.
 */
#include "app/startup/EvaluateDialog.h"

#include <string>

#include "engine/Device.h"
#include "game/board/GameData.h"
#include "presenter/option/SDataManager.h"
#include "sdk/bridge/Sdk.h"
#include "sdk/share/EvaluatePresenter.h"
#include "sdk/track/SdkTrack.h"
#include "ui/UI.h"

namespace app {
namespace {

// Star n starts (n - 1) * 0.1 s after the tap, so the fifth runs from 0.4 s to 0.7 s.
constexpr float kStarStep = 0.1f;
constexpr float kStarDuration = 0.3f;

}  // namespace

EvaluateDialog::EvaluateDialog() { SetContentWith("Evaluate", "评分引导页面", FixMode::Center); }

void EvaluateDialog::OnInit() {
    // Read once and kept, so the events of one showing carry the same count.
    m_enterType = Master::SDataManager::GetOption<RUVU::GameData>().data.evaluateCount;
    Quarn::SdkTrack::Track512Commit("rate_show", m_enterType);
    m_star_node = contentPane()->GetChild("star_node")->asCom();
    m_btnMak = m_star_node->GetChild("m_btnMak").get();
    m_head = m_star_node->GetChild("m_head").get();
    for (int i = 1; i <= 5; ++i) {
        // Child names count from 1, array slots from 0.
        StarItem& item = m_starList[static_cast<std::size_t>(i - 1)];
        item.btnStar = m_star_node->GetChild("star_gray" + std::to_string(i)).get();
        item.starIcon = m_star_node->GetChild("star_" + std::to_string(i)).get();
        // Made transparent, not invisible, because OnStar brings the icon back through its alpha.
        item.starIcon->SetAlpha(0);
    }
    const bool ios = engine::Device::platform() == engine::RuntimePlatform::IPhonePlayer;
    contentPane()->GetController("gp_ios")->SetSelectedPage(ios ? "ios" : "gp");
}

void EvaluateDialog::InitTouchListener() {
    for (int i = 1; i <= 5; ++i)
        AddButtonClick(m_starList[static_cast<std::size_t>(i - 1)].btnStar, [this, i] { OnStar(i); }, 0);
    AddButtonClick("m_btnFeedback", [this] {
        Quarn::SdkTrack::Track512Commit("rate_feedback", m_enterType);
        Quarn::Sdk::Jump2Email("");
        Close();
    });
    AddButtonClick("m_btnGp", [this] {
        Quarn::SdkTrack::Track512Commit("rate_evaluation", m_enterType);
        Quarn::Sdk::Jump2GpMark();
        Close();
    });
    AddButtonClick("btnClose", [this] {
        Quarn::SdkTrack::Track512Commit("rate_close", m_enterType, m_ratingType);
        Close();
    });
}

// Only the first tap counts: the stars up to it light one after another.
void EvaluateDialog::OnStar(int star) {
    if (hasTouch) return;
    hasTouch = true;
    m_starCount = star;
    for (int i = 1; i <= star; ++i) {
        ui::GObject* icon = m_starList[static_cast<std::size_t>(i - 1)].starIcon;
        const float delay = kStarStep * static_cast<float>(i - 1);
        // Set before the delayed tweens, so the star grows from nothing.
        icon->SetScale(0, 0);
        icon->TweenFade(1, kStarDuration)->SetEase(tween::Ease::Linear).SetDelay(delay);
        icon->TweenScale({1, 1}, kStarDuration)->SetEase(tween::Ease::OutBack).SetDelay(delay);
    }
    Quarn::EvaluatePresenter::Instance()->SetEvaluateGuide(1);
    contentPane()->GetController("state")->SetSelectedPage(star == 5 ? "evaluate" : "feedback");
    // Sent with rate_close: 2 when closed without a rating, 1 after one.
    m_ratingType = 1;
    m_btnMak->SetVisible(true);
    m_head->SetVisible(false);
    Quarn::SdkTrack::Track512Commit("rate_rate", m_enterType, star);
}

}  // namespace app
