#pragma once
// The main scene's behaviour: boots the frame's systems, has GameSys create the board game, opens
// the board screen's views and saves the board whenever the app pauses, resumes or quits.
#include "frame/sys_manager/GameBase.h"

namespace RUVU {

class GameMgr;

class Game : public KXBASE::GameBase {
public:
    void _Init() override;
    void _OnStart() override;
    void _OnApplicationPause() override { SaveBoard(); }
    void _OnApplicationQuit() override { SaveBoard(); }
    void _OnDestroy() override;

    GameMgr* m_Game = nullptr;

private:
    void StartBoard();
    void SaveBoard();
};

}  // namespace RUVU
