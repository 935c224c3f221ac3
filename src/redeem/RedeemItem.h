#pragma once
// One catalogue card: the entry's progress towards its cost, the payout in the card's game, and
// the redeem button that checks and then asks for the account.
#include "redeem/RedeemShowEntry.h"
#include "ui/UI.h"

namespace Redeem {

class RedeemItem : public ui::GLabel {
public:
    static constexpr const char* UI_URL = "ui://Redeems/兑换-item-diam";
    // The card items of the package, one per game, all made as this class.
    static void BindCards();

    void OnConstruct() override;
    void Init(const RedeemShowEntry& showEntry, RedeemGameType gameType);
    // The entry read again (after a cash-out) and shown.
    void UpdateAllData();
    const RedeemShowEntry& showEntry() const { return _showEntry; }

private:
    void Display();
    void ShowTargetBlock(ui::GObject& icon) const;
    void OnClickRedeem();

    ui::GObject* _btnRedeem = nullptr;
    RedeemShowEntry _showEntry;
    RedeemGameType _redeemGameType = RedeemGameType::FF;
    ui::GProgressBar* _bar = nullptr;
    ui::GObject* _barTitle = nullptr;
};

}  // namespace Redeem
