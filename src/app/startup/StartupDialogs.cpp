/*
 * Fills the facade's evaluate slot, so the rating prompt opens through the facade.
 */
#include "app/startup/StartupDialogs.h"

#include "app/startup/EvaluateDialog.h"
#include "facade/QuarnSDK.h"

namespace app {

void RegisterStartupDialogs() {
    Quarn::QuarnSDK::dialogs().evaluate = [] { EvaluateDialog::OpenDialog(); };
}

}  // namespace app
