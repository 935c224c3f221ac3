#pragma once
// The board game run by GameSys: it creates every board manager, initialises them in the order their
// dependencies need and starts the board. Managers find each other through GameMgr::Current().
#include <memory>

#include "frame/sys_manager/IGame.h"

namespace RUVU {

class DataMgr;
class BoardMgr;
class EffectMgr;
class ResourceMgr;
class InPutMgr;
class PropMgr;
class ConfigurationMgr;
class GuideMgr;
class BlockAwardMgr;

class GameMgr : public KXBASE::IGame {
public:
    GameMgr();
    ~GameMgr() override;

    // The game held by the running GameSys; nullptr when there is none.
    static GameMgr* Current();

    void _InitGame() override;
    void _StartGame() override;
    void _UpdateGame() override {}
    void _EndGame() override;

    std::unique_ptr<RUVU::DataMgr> DataMgr;
    std::unique_ptr<RUVU::BoardMgr> BoardMgr;
    std::unique_ptr<RUVU::EffectMgr> EffectMgr;
    std::unique_ptr<RUVU::ResourceMgr> ResourceMgr;
    std::unique_ptr<RUVU::InPutMgr> InPutMgr;
    std::unique_ptr<RUVU::PropMgr> PropMgr;
    std::unique_ptr<RUVU::ConfigurationMgr> ConfigurationMgr;
    std::unique_ptr<RUVU::GuideMgr> GuideMgr;
    std::unique_ptr<RUVU::BlockAwardMgr> BlockAwardMgr;
};

}  // namespace RUVU
