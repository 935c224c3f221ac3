#pragma once
// Holds the board game's records: the persisted GameData option and the in-memory records that the
// managers fill and the views show. Others read and write the fields directly.
#include "frame/sys_manager/IMgr.h"
#include "game/board/GameData.h"
#include "presenter/option/SDataOption.h"
#include "facade/GameRecords.h"

namespace RUVU {

class DataMgr : public KXBASE::IMgr {
public:
    void _InitMgr() override;
    void _StartMgr() override {}
    void _EndMgr() override {}
    void _UpdateMgr() override {}

    RUVU::MainData MainData;
    RUVU::GameOverData GameOverData;
    RUVU::NewBlockData NewBlockData;
    // The persisted option; the record is GameData->data. Owned by the option store.
    Master::SDataOption<RUVU::GameData>* GameData = nullptr;
    RUVU::LuckySpinData LuckySpinData;

private:
    void LoadGameData();
    void SetMainData();
    void SetGameOverData();
    void SetNewBlockData();
    void SetSpinData();
};

}  // namespace RUVU
