/*
 * Moves the redeem presenter past its first-run state, submitting the FF game only when no game is
 * selected yet.
 */
#include "app/Onboarded.h"

#include "redeem/RedeemGuideDialog.h"
#include "redeem/RedeemPresenter.h"

namespace app {

void MarkRedeemOnboarded() {
    Redeem::RedeemPresenter& redeem = *Redeem::RedeemPresenter::Instance();
    if (!redeem.HasSelectGame()) redeem.SubmitSelection(Redeem::RedeemGameType::FF);
    redeem.SetisReceiveGuideVal(true);
    redeem.SetguideId(Redeem::RedeemGuideDialog::DoneStep);
}

}  // namespace app
