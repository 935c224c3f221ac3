#pragma once
// The lost game: shows the largest block of the board and offers a revive for a rewarded video
// (placement ji_3) or a restart on an empty board. The back key does nothing here: the player chooses.
#include "game/views/GameDialog.h"
#include "sdk/ad/SdkIdentify.h"
#include "facade/GameRecords.h"

namespace RUVU {

class GameOverView : public GameDialog<GameOverView> {
public:
    GameOverView();

    void InitData(const Args& args) override;
    void OnInit() override {}
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;

private:
    void OnVideoAdReward(Quarn::SdkIdentify adkey);
    void Restart();

    GameOverData m_GameOverData;
};

}  // namespace RUVU
