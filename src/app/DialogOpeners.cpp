/*
 * Connects lower layers to the dialogs and the board through stored callbacks, so that those
 * layers can open or query them by a call. RegisterDialogOpeners fills the SDK's dialog table,
 * lets HandBoardToRedeem fill the redeem board's callbacks, and then runs the remaining
 * registration functions. The lambdas capture nothing and do their work when they are called, not
 * during registration.
 */
#include "app/DialogOpeners.h"

#include "app/startup/StartupDialogs.h"
#include "debug_panel/TestView.h"
#include "facade/QuarnSDK.h"
#include "game/board/BoardMgr.h"
#include "game/board/ConfigurationMgr.h"
#include "game/board/GameMgr.h"
#include "game/board/GuideMgr.h"
#include "game/views/GameDialogs.h"
#include "game/views/RatingPrompt.h"
#include "redeem/RedeemBoard.h"
#include "redeem/RedeemDialog.h"
#include "reward/multiple/MultipleRewardDialog.h"
#include "skin_chip/SkinChipRewardDialog.h"

namespace app {
namespace {

// The redeem screens sit below the board; they read it and start its tutorial through these.
void HandBoardToRedeem() {
    // Each callback asks for the current game when it runs, so a pointer to a finished game is
    // never kept and a call with no game still gets an answer: level 0, the number itself as the
    // name ("7" for 7), an empty image name, or no tutorial.
    Redeem::RedeemBoard& board = Redeem::RedeemBoard::instance();
    board.maxBlockLevel = [] {
        RUVU::GameMgr* game = RUVU::GameMgr::Current();
        return game ? game->BoardMgr->GetOldMaxBlockIndex() : 0;
    };
    board.blockName = [](int64_t level) {
        RUVU::GameMgr* game = RUVU::GameMgr::Current();
        return game ? game->ConfigurationMgr->GetName(level) : std::to_string(level);
    };
    board.blockImage = [](int64_t level) {
        RUVU::GameMgr* game = RUVU::GameMgr::Current();
        return game ? game->ConfigurationMgr->GetImg(level) : std::string();
    };
    board.startTutorial = [] {
        if (RUVU::GameMgr* game = RUVU::GameMgr::Current()) game->GuideMgr->StartGuide();
    };
}

}  // namespace

void RegisterDialogOpeners() {
    auto& dialogs = Quarn::QuarnSDK::dialogs();
    dialogs.multipleReward = [](const RUVU::MultipleRewardData& data) { RUVU::MultipleRewardDialog::OpenDialog(data); };
    RUVU::MultipleRewardDialog::SetClosePrompt(RUVU::PromptRatingAfterAward);
    // Skin chips from the board and the wheel are free.
    dialogs.skinChipReward = [] {
        Redeem::SkinChipRewardInfo info;
        info.isFree = true;
        Redeem::SkinChipRewardDialog::OpenDialog(info);
    };
    dialogs.redeem = [] { Redeem::RedeemDialog::OpenDialog(); };
    HandBoardToRedeem();
    RegisterStartupDialogs();
    RUVU::RegisterGameDialogs();
    RUVU::RegisterTestView();
}

}  // namespace app
