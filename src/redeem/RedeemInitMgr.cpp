/*
 * Wires the redeem button and walks the first-run chain: CheckShowGuideReward,
 * CheckIsShowSelectGame, CheckRedeemGuideReward, CheckRedeemGuide. Each link either stops, opens
 * its dialog or calls the next one. Start-up, configuration updates and a timer enter the chain at
 * its head.
 */
#include "redeem/RedeemInitMgr.h"

#include <memory>

#include "presenter/dialog/SDialogManager.h"
#include "presenter/runtime/RunInstance.h"
#include "presenter/runtime/SPlayer.h"
#include "redeem/RedeemDialog.h"
#include "redeem/RedeemGuideDialog.h"
#include "redeem/RedeemGuideRewardDialogs.h"
#include "redeem/RedeemPresenter.h"
#include "redeem/RedeemSelectGameDialog.h"
#include "sdk/ab/CoreDataPresenter.h"

namespace Redeem {
namespace {

// The owner key of the entry's listeners.
constexpr char kOwner = 0;

struct State {
    // Held weakly, so the button's owner decides its lifetime and redeemButton gives null once it
    // is gone.
    std::weak_ptr<ui::GObject> button;
};
Master::RunInstance<State> s_state;

bool OpenMoney() { return Quarn::CoreDataPresenter::GameAbData().openMoney(); }
RedeemPresenter& Presenter() { return *RedeemPresenter::Instance(); }

}  // namespace

void RedeemInitMgr::InitRedeem(ui::GObject* btn) {
    if (!ui::UIPackage::GetByName(PackageName)) ui::UIPackage::AddPackage(PackageName);
    s_state.Get().button = btn ? btn->shared_from_this() : nullptr;
    if (btn) btn->onClick.Add([] { RedeemDialog::OpenDialog(); });
    RefreshButton();
    // The money switch is read afresh on an update, so the button and the first-run flow can both
    // start late.
    Quarn::CoreDataPresenter::Instance()->listener.OnAbUpdate(&kOwner, [] {
        RefreshButton();
        CheckShowGuideReward();
    });
    Presenter().listener().OnChooseGameChanges(&kOwner, [] { RefreshButton(); });
    CheckShowGuideReward();
    // The first check gives up while another dialog is open, so the timer tries again; its key
    // lets CheckRedeemGuideReward remove it.
    if (!Presenter().isReceiveGuideVal())
        Master::SPlayer::timer().SetTimer(1, [] {
            if (!Presenter().isReceiveGuideVal()) CheckShowGuideReward();
        }, CheckShowGuideRewardKey);
}

ui::GObject* RedeemInitMgr::redeemButton() { return s_state.Get().button.lock().get(); }

void RedeemInitMgr::RefreshButton() {
    if (ui::GObject* button = redeemButton()) button->SetVisible(OpenMoney());
}

void RedeemInitMgr::CheckShowGuideReward() {
    if (!OpenMoney() || Master::SDialogManager::instance().hasAnyDialog()) return;
    CheckIsShowSelectGame();
}

void RedeemInitMgr::CheckIsShowSelectGame() {
    if (!Presenter().HasSelectGame() && Presenter().IsShowSelectGame()) {
        RedeemSelectGameDialog::OpenDialog();
        return;
    }
    CheckRedeemGuideReward();
}

void RedeemInitMgr::CheckRedeemGuideReward() {
    if (RedeemSelectGameDialog::isShowing()) return;
    if (!Presenter().isReceiveGuideVal()) {
        RedeemGuideRewardDialogs::OpenDialog();
        Master::SPlayer::timer().RemoveTimer(CheckShowGuideRewardKey);
        return;
    }
    CheckRedeemGuide();
}

void RedeemInitMgr::CheckRedeemGuide() {
    // 0 means the tour has not begun and opens step 1001. A stored id from 1 to 1001 is opened as
    // it is; a higher one, such as DoneStep 2006, opens nothing.
    const int guideId = Presenter().guideId();
    if (guideId == 0) RedeemGuideDialog::OpenDialog(RedeemGuideDialog::FirstStep);
    else if (guideId >= 1 && guideId <= RedeemGuideDialog::FirstStep) RedeemGuideDialog::OpenDialog(guideId);
}

}  // namespace Redeem
