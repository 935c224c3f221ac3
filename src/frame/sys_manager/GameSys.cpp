/*
 * Builds the board screen's root component and hangs it in the UI root as the last step, so a
 * missing root or a wrong component throws before anything is attached.
 */
#include "frame/sys_manager/GameSys.h"

#include <stdexcept>

#include "ui/GRoot.h"
#include "ui/UIPackage.h"

namespace KXBASE {

void GameSys::CreateGameRoot() {
    ui::GRoot* root = ui::GRoot::inst();
    if (!root) throw std::logic_error("no UI root for the game");
    ui::UIPackage::AddPackage("Game");
    auto object = ui::UIPackage::CreateObject("Game", "Game");
    GameRoot = object ? object->As<ui::GComponent>() : nullptr;
    if (!GameRoot) throw std::runtime_error("ui://Game/Game is not a component");
    GameRoot->SetXY(0, 0);
    GameRoot->MakeFullScreen();
    root->AddChild(GameRoot);
}

}  // namespace KXBASE
