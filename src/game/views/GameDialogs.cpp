/*
 * Fills the facade's dialog slots with openers that forward their data to the dialog classes, so
 * the facade can open them without naming those classes.
 */
#include "game/views/GameDialogs.h"

#include "game/views/GameOverView.h"
#include "game/views/HelpView.h"
#include "game/views/LuckySpinView.h"
#include "game/views/NewBlockView.h"
#include "game/views/SetView.h"
#include "facade/QuarnSDK.h"

namespace RUVU {

void RegisterGameDialogs() {
    auto& dialogs = Quarn::QuarnSDK::dialogs();
    dialogs.gameOver = [](GameOverData& data) { GameOverView::OpenDialog(data); };
    dialogs.luckySpin = [](LuckySpinData& data) { LuckySpinView::OpenDialog(data); };
    dialogs.newBlock = [](NewBlockData& data) { NewBlockView::OpenDialog(data); };
    // Closes by dialog type, so the data is not looked at.
    dialogs.closeNewBlock = [](NewBlockData&) { Master::SDialogManager::instance().CloseDialog<NewBlockView>(); };
    dialogs.setView = [] { SetView::OpenDialog(); };
    dialogs.help = [] { HelpView::OpenDialog(); };
}

}  // namespace RUVU
