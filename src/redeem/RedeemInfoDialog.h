#pragma once
// How cashing out works; in test mode also the way to the testers' panel.
#include <functional>

#include "redeem/RedeemsUIDialog.h"

namespace Redeem {

class RedeemInfoDialog : public RedeemsUIDialog<RedeemInfoDialog> {
public:
    RedeemInfoDialog() { SetContent("兑换说明页面"); }
    void OnEnter() override;
    void InitTouchListener() override;
    ui::GObject* BackButton() override { return content().GetChild("m_btnClose").get(); }

    // The testers' panel sits above the redeem screens: its opener is handed in at start-up.
    static void SetTestOpener(std::function<void()> open);

private:
    static std::function<void()>& TestOpener();
};

}  // namespace Redeem
