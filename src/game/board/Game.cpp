#include "game/board/Game.h"

#include "engine/App.h"
#include "frame/sys_manager/AudioSys.h"
#include "frame/sys_manager/GameSaveSys.h"
#include "frame/sys_manager/InputSys.h"
#include "frame/sys_manager/SysManager.h"
#include "game/board/BoardFrame.h"
#include "game/board/BoardMgr.h"
#include "game/board/BoardViews.h"
#include "game/board/DataMgr.h"
#include "game/board/GameMgr.h"
#include "presenter/runtime/SPlayer.h"

namespace RUVU {

using KXBASE::SysEnum;
using KXBASE::SysManager;

void Game::_Init() {
    Master::SPlayer::instance().CheckInit();
    SysManager::InitSys();
    SysManager::LoadSys<KXBASE::GameSys>(SysEnum::GameSys);
    SysManager::LoadSys<KXBASE::GameSaveSys>(SysEnum::GameSaveSys);
    SysManager::LoadSys<KXBASE::ViewSys>(SysEnum::ViewSys);
    SysManager::LoadSys<KXBASE::EventSys>(SysEnum::EventSys);
    SysManager::LoadSys<KXBASE::AudioSys>(SysEnum::AudioSys);
    SysManager::LoadSys<KXBASE::PoolSys>(SysEnum::PoolSys);
    SysManager::LoadSys<KXBASE::InputSys>(SysEnum::InputSys);
}

void Game::_OnStart() {
    engine::App::Current().StartOrFail("the board screen", [this] { StartBoard(); });
}

void Game::StartBoard() {
    Master::SPlayer::instance().OnEnterMainScene();
    m_Game = frame::Game()->CreatGame<GameMgr>();
    // A new day starts the count of today's games again, from the game in play: a fresh install's
    // first run also begins with a new day, and its first game must stay the first.
    Master::SPlayer::listener().OnNewDay(this, [this] {
        if (m_Game) m_Game->DataMgr->GameData->data.gamecount = 1;
    });
    if (BoardViews::instance().openViews) BoardViews::instance().openViews(m_Game->DataMgr->MainData);
    frame::Views()->OpenView<KXBASE::IFView>(UIConfig::EffectView);
}

void Game::_OnDestroy() { Master::SPlayer::RemoveAllListener(this); }

void Game::SaveBoard() {
    if (m_Game) m_Game->BoardMgr->SaveGameData();
}

}  // namespace RUVU
