#include "redeem/RedeemInfoDialog.h"

#include "redeem/RedeemEventTrack.h"

namespace Redeem {

void RedeemInfoDialog::OnEnter() {
    RedeemEventTrack::ShowCashOutInfo();
}

void RedeemInfoDialog::InitTouchListener() {
    AddButtonClick("m_btnClose", [this] { Close(); });
    AddButtonClick("m_ok", [this] { Close(); });
}

}  // namespace Redeem
