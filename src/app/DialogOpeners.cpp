#include "app/DialogOpeners.h"

#include "app/startup/StartupDialogs.h"
#include "debug_panel/TestView.h"
#include "game/views/GameDialogs.h"
#include "game/views/RatingPrompt.h"
#include "redeem/SkinChipRewardDialog.h"
#include "reward/multiple/MultipleRewardDialog.h"
#include "facade/QuarnSDK.h"

namespace app {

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
    RegisterStartupDialogs();
    RUVU::RegisterGameDialogs();
    RUVU::RegisterTestView();
}

}  // namespace app
