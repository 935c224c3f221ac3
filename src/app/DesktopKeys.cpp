/*
 * Listens to the app's key presses and passes them to the dialogs or the board, which is looked up
 * at each press because it may not exist yet.
 */
#include "app/DesktopKeys.h"

#include "game/board/GameMgr.h"
#include "game/board/InPutMgr.h"
#include "presenter/dialog/SDialogManager.h"

namespace app {
namespace {

void OnKey(const engine::Input& input, const std::string& key) {
    // While a text field is active, digits and spaces belong to the text.
    if (input.textInputActive()) return;
    auto& dialogs = Master::SDialogManager::instance();
    if (key == "Escape") {
        dialogs.PressBack();
        return;
    }
    // The board takes keys only when it is on screen and no dialog covers it.
    RUVU::GameMgr* game = RUVU::GameMgr::Current();
    if (!game || !game->InPutMgr || dialogs.hasAnyDialog()) return;
    // Columns count from 0, so key "3" aims at '3' - '1' = 2.
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '5') game->InPutMgr->KeyAim(key[0] - '1');
    if (key == "Space") game->InPutMgr->KeyShoot();
}

}  // namespace

void InstallDesktopKeys(engine::App& app) {
    engine::Input& input = app.input();
    input.AddListener([&input](const engine::InputEvent& event) {
        if (event.type == engine::InputEventType::KeyDown) OnKey(input, event.key);
    });
}

}  // namespace app
