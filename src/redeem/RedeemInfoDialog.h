#pragma once
// How cashing out works.
#include "redeem/RedeemsUIDialog.h"

namespace Redeem {

class RedeemInfoDialog : public RedeemsUIDialog<RedeemInfoDialog> {
public:
    RedeemInfoDialog() { SetContent("兑换说明页面"); }
    void OnEnter() override;
    void InitTouchListener() override;
    ui::GObject* BackButton() override { return content().GetChild("m_btnClose").get(); }
};

}  // namespace Redeem
