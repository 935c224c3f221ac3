/*
 * Shows the icon of the game passed at opening, reports the display to analytics and closes on
 * either button.
 */
#include "redeem/RedeemSuccessDialog.h"

#include "redeem/RedeemEventTrack.h"

namespace Redeem {

void RedeemSuccessDialog::OnEnter() {
    if (auto icon = content().GetChild("gameTypeIcon")) icon->SetIcon("ui://Redeems/gameIcon-" + GameName(_gameType));
    RedeemEventTrack::ShowRedeemOk(_gameType);
}

void RedeemSuccessDialog::InitTouchListener() {
    AddButtonClick("m_btnClose", [this] { Close(); });
    AddButtonClick("m_ok", [this] { Close(); });
}

}  // namespace Redeem
