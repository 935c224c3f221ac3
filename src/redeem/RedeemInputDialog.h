#pragma once
// The account the payout goes to: digits typed by the player, checked, then the cash-out.
#include "redeem/RedeemShowEntry.h"
#include "redeem/RedeemsUIDialog.h"

namespace Redeem {

class RedeemInputDialog : public RedeemsUIDialog<RedeemInputDialog> {
public:
    RedeemInputDialog() { SetContent("兑换-提交页面"); }
    void InitData(const Args& args) override;
    void OnEnter() override;
    void InitTouchListener() override;
    ui::GObject* BackButton() override { return content().GetChild("m_btnClose").get(); }

    void Submit();

private:
    RedeemShowEntry _showEntry;
    RedeemGameType _gameType = RedeemGameType::FF;
    ui::GComponent* _skinInput = nullptr;
    ui::GTextInput* _input = nullptr;
};

}  // namespace Redeem
