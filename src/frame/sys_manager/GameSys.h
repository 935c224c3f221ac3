#pragma once
// Holds the running game and the board screen's root component, under which every manager puts
// its objects. UI coordinates are the 1080 x 1920 design space of the UI root.
#include <memory>

#include "frame/sys_manager/IGame.h"
#include "frame/sys_manager/ISys.h"
#include "ui/GComponent.h"

namespace KXBASE {

class GameSys : public ISys {
public:
    // Builds GameRoot from the package "Game", creates the game once, then initialises and starts
    // it. The game is held before _InitGame runs, so its managers can reach it from there.
    template <class T>
    T* CreatGame() {
        CreateGameRoot();
        if (!m_Game) m_Game = std::make_unique<T>();
        m_Game->_InitGame();
        m_Game->_StartGame();
        return GetGame<T>();
    }

    // The running game as a T, or nullptr.
    template <class T>
    T* GetGame() const { return dynamic_cast<T*>(m_Game.get()); }

    void UpdateGame() {
        if (m_Game) m_Game->_UpdateGame();
    }

    ui::GComponentPtr GameRoot;

private:
    void CreateGameRoot();
    std::unique_ptr<IGame> m_Game;
};

}  // namespace KXBASE
