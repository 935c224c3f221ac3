#pragma once
// The one-time welcome gift of diamonds; closing it books the gift and goes on to the guided tour.
#include <cstdint>

#include "redeem/RedeemsUIDialog.h"

namespace Redeem {

class RedeemGuideRewardDialogs : public RedeemsUIDialog<RedeemGuideRewardDialogs> {
public:
    RedeemGuideRewardDialogs() { SetContent("兑换新手奖励页面"); }
    void OnEnter() override;
    void InitTouchListener() override;
    void OnClose() override;
    ui::GObject* BackButton() override { return content().GetChild("btnClaim").get(); }

private:
    int64_t _reward = 0;
};

}  // namespace Redeem
