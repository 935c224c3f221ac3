#pragma once
// An award without multiplier: shows the amount and books it once, as gold or diamonds, on "_Yes".
#include "game/views/GameDialog.h"
#include "reward/multiple/MultipleRewardData.h"

namespace RUVU {

class SettleAwardView : public GameDialog<SettleAwardView> {
public:
    SettleAwardView();

    void InitData(const Args& args) override;
    void OnInit() override {}
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;
    bool joinsAction() const override { return true; }
    ui::GObject* BackButton() override { return contentPane()->GetChild("_Yes").get(); }

private:
    void Collect();

    MultipleRewardData m_RewardData;
};

}  // namespace RUVU
