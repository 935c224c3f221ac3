#include "game/board/GameMgr.h"

#include "game/board/BlockAwardMgr.h"
#include "game/board/BoardFrame.h"
#include "game/board/BoardMgr.h"
#include "game/board/ConfigurationMgr.h"
#include "game/board/DataMgr.h"
#include "game/board/EffectMgr.h"
#include "game/board/GuideMgr.h"
#include "game/board/InPutMgr.h"
#include "game/board/PropMgr.h"
#include "game/board/ResourceMgr.h"

namespace RUVU {

GameMgr::GameMgr() = default;
GameMgr::~GameMgr() = default;

GameMgr* GameMgr::Current() { return frame::Game()->GetGame<GameMgr>(); }

// Every manager exists before the first one initialises: they look each other up from _InitMgr.
void GameMgr::_InitGame() {
    DataMgr = std::make_unique<RUVU::DataMgr>();
    ResourceMgr = std::make_unique<RUVU::ResourceMgr>();
    BoardMgr = std::make_unique<RUVU::BoardMgr>();
    EffectMgr = std::make_unique<RUVU::EffectMgr>();
    InPutMgr = std::make_unique<RUVU::InPutMgr>();
    PropMgr = std::make_unique<RUVU::PropMgr>();
    ConfigurationMgr = std::make_unique<RUVU::ConfigurationMgr>();
    GuideMgr = std::make_unique<RUVU::GuideMgr>();
    BlockAwardMgr = std::make_unique<RUVU::BlockAwardMgr>();

    // The tables first (the data and the blocks read them), the data before the board reads it.
    ConfigurationMgr->_InitMgr();
    DataMgr->_InitMgr();
    ResourceMgr->_InitMgr();
    EffectMgr->_InitMgr();
    BoardMgr->_InitMgr();
    InPutMgr->_InitMgr();
    PropMgr->_InitMgr();
    GuideMgr->_InitMgr();
    BlockAwardMgr->_InitMgr();
}

void GameMgr::_StartGame() {
    ResourceMgr->_StartMgr();
    BoardMgr->_StartMgr();
    InPutMgr->CreatControl();
    BlockAwardMgr->_StartMgr();
}

void GameMgr::_EndGame() {
    ResourceMgr->_EndMgr();
    BoardMgr->_EndMgr();
    BlockAwardMgr->_EndMgr();
}

}  // namespace RUVU
