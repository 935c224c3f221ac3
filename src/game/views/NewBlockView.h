#pragma once
// A new highest value was reached: shows its block for a moment, then offers its award, in diamonds
// (multiplied or settled plainly, as the value's rule says) or, near the diamond limit, in gold.
// Closing it moves the target strip of the main view one value on.
#include "game/views/GameDialog.h"
#include "facade/GameRecords.h"

namespace RUVU {

class NewBlockView : public GameDialog<NewBlockView> {
public:
    // The dialog closes by itself this long after it opened.
    static constexpr float AutoCloseDelay = 1;
    // The base gold of a new value paid in gold.
    static constexpr double GoldAward = 10000;

    NewBlockView();
    ~NewBlockView() override;

    void InitData(const Args& args) override;
    void OnInit() override {}
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;
    bool joinsAction() const override { return true; }
    void OnClose() override;
    ui::GObject* BackButton() override { return contentPane()->GetChild("_CloseBtn").get(); }

    // Offers the award and closes the dialog. The close button and the timer both come here; only
    // the first, while the dialog is open, offers anything.
    void CloseView();

private:
    void OfferDiamonds();
    void OfferGold();
    // The timer is keyed apart from the dialog's own tweens, so neither ends the other.
    const void* TimerKey() const { return &m_NewBlockData; }

    NewBlockData m_NewBlockData;
};

}  // namespace RUVU
