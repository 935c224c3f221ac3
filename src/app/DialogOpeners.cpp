#include "app/DialogOpeners.h"

#include "app/startup/StartupDialogs.h"
#include "reward/multiple/MultipleRewardDialog.h"
#include "sdk/facade/QuarnSDK.h"

namespace app {

void RegisterDialogOpeners() {
    auto& dialogs = Quarn::QuarnSDK::dialogs();
    dialogs.multipleReward = [](const RUVU::MultipleRewardData& data) { RUVU::MultipleRewardDialog::OpenDialog(data); };
    RegisterStartupDialogs();
}

}  // namespace app
