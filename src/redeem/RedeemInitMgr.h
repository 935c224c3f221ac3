#pragma once
// The redeem entry on the main view: the button's visibility under the money switch, its click,
// and the first-run flow (game selection, then the guide reward, then the guided tour).
#include "ui/UI.h"

namespace Redeem {

class RedeemInitMgr {
public:
    static constexpr const char* PackageName = "Redeems";
    static constexpr const char* CheckShowGuideRewardKey = "CheckShowGuideRewardKey";

    // Called by the main view with its diamond button.
    static void InitRedeem(ui::GObject* btn);
    // The button handed in, while it lives.
    static ui::GObject* redeemButton();

    static void CheckShowGuideReward();
    static void CheckIsShowSelectGame();
    static void CheckRedeemGuideReward();
    static void CheckRedeemGuide();

private:
    static void RefreshButton();
};

}  // namespace Redeem
