/*
 * Reports that the cash-out explanation was shown and wires its buttons; the test button is
 * visible only in test mode and runs a handed-in opener.
 */
#include "redeem/RedeemInfoDialog.h"

#include "presenter/util/Util.h"
#include "redeem/RedeemEventTrack.h"

namespace Redeem {

void RedeemInfoDialog::OnEnter() {
    RedeemEventTrack::ShowCashOutInfo();
    content().GetChild("btnTest")->SetVisible(Master::Util::IsTestMode());
}

void RedeemInfoDialog::InitTouchListener() {
    AddButtonClick("m_btnClose", [this] { Close(); });
    AddButtonClick("m_ok", [this] { Close(); });
    AddButtonClick("btnTest", [] {
        if (TestOpener()) TestOpener()();
    });
}

// The function-local static is built on first use, so SetTestOpener can run at any point of
// start-up.
std::function<void()>& RedeemInfoDialog::TestOpener() {
    static std::function<void()> open;
    return open;
}

void RedeemInfoDialog::SetTestOpener(std::function<void()> open) { TestOpener() = std::move(open); }

}  // namespace Redeem
