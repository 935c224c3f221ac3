#pragma once
// The order was stored: what the player will receive, in which game.
#include "redeem/RedeemTypes.h"
#include "redeem/RedeemsUIDialog.h"

namespace Redeem {

class RedeemSuccessDialog : public RedeemsUIDialog<RedeemSuccessDialog> {
public:
    RedeemSuccessDialog() { SetContent("兑换成功页面"); }
    void InitData(const Args& args) override { _gameType = TryGetArgs<RedeemGameType>(args, 0, RedeemGameType::FF); }
    void OnEnter() override;
    void InitTouchListener() override;
    ui::GObject* BackButton() override { return content().GetChild("m_btnClose").get(); }

private:
    RedeemGameType _gameType = RedeemGameType::FF;
};

}  // namespace Redeem
