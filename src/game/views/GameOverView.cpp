/*
 * Shows the largest block and leads to one of two exits. The video button only asks for the ji_3
 * video; the revive itself waits for the reward callback registered in OnEnter. The other button
 * resets the board and starts anew at once.
 */
#include "game/views/GameOverView.h"

#include "game/board/BoardMgr.h"
#include "game/board/GameConfig.h"
#include "game/board/GameMgr.h"
#include "game/views/BlockTile.h"
#include "facade/QuarnSDK.h"

namespace RUVU {

using Quarn::QuarnSDK;
using Quarn::SdkIdentify;

GameOverView::GameOverView() { SetContent(UIConfig::GameOverView); }

void GameOverView::InitData(const Args& args) {
    // Without an argument the dialog falls back to a default GameOverData.
    m_GameOverData = TryGetArgs<GameOverData>(args, 0, GameOverData{});
}

void GameOverView::OnEnter() {
    ShowBlockValue(*contentPane()->GetChild("_TargetBlock")->asCom(), m_GameOverData.maxblockid);
    QuarnSDK::OnVideoAdReward(this, [this](SdkIdentify adkey) { OnVideoAdReward(adkey); });
    QuarnSDK::PageShow(SdkIdentify::ji_3);
}

void GameOverView::InitTouchListener() {
    AddButtonClick("_GameOverBtn", [] { QuarnSDK::CheckShowReward(SdkIdentify::ji_3); });
    AddButtonClick("_btnNoThanks", [this] { Restart(); });
}

// Only the revive video of this dialog revives.
void GameOverView::OnVideoAdReward(SdkIdentify adkey) {
    if (adkey != SdkIdentify::ji_3) return;
    GameMgr::Current()->BoardMgr->ReviverGame();
    Close();
}

void GameOverView::Restart() {
    BoardMgr& board = *GameMgr::Current()->BoardMgr;
    // The reset comes first, so the new block is not cleared away with the old board.
    board.ResetGame();
    board.CreatBlock();
    Close();
}

}  // namespace RUVU
