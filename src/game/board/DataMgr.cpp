/*
 * Fills the board's in-memory records at start-up from the saved option, the core configuration
 * and the current balances. The saved option is fetched first, because the main record is derived
 * from it; the other records are simply reset to their defaults.
 */
#include "game/board/DataMgr.h"

#include "frame/utils/GameUtlis.h"
#include "presenter/option/SDataManager.h"
#include "reward/ledger/RewardPresenter.h"
#include "sdk/ab/CoreDataPresenter.h"
#include "facade/QuarnSDK.h"

namespace RUVU {

void DataMgr::_InitMgr() {
    LoadGameData();
    SetMainData();
    SetGameOverData();
    SetNewBlockData();
    SetSpinData();
}

// A new highest block is counted from 16 on, whatever an older record says.
void DataMgr::LoadGameData() {
    GameData = &Master::SDataManager::GetOption<RUVU::GameData>();
    if (GameData->data.maxblockid <= 15) GameData->data.maxblockid = 16;
}

void DataMgr::SetMainData() {
    const RUVU::GameData& saved = GameData->data;
    MainData = RUVU::MainData{};
    // A saved award id of 0 counts as none, and the level is then derived from the highest block.
    if (saved.awardid != 0) {
        MainData.awardblockid = saved.awardid;
        MainData.awardmaxid = saved.awardid;
    } else {
        MainData.awardblockid = KXBASE::GameUtlis::ExpToLog(saved.maxblockid);
        MainData.awardmaxid = MainData.awardblockid;
    }
    for (std::size_t i = 0; i < MainData.topItemDatas.size(); ++i) {
        TopItemData& item = MainData.topItemDatas[i];
        // An empty reserve list means no saved top row, so levels run upwards from the award
        // level: 5 gives 5, 6, 7 and so on. Otherwise the saved lists are used, and slots past
        // their end become level 0 or not reserved.
        if (!saved.topblockisreserve.empty()) {
            item.blocklevel = i < saved.blockawaditemid.size() ? saved.blockawaditemid[i] : 0;
            item.isreserve = i < saved.topblockisreserve.size() && saved.topblockisreserve[i] != 0;
        } else {
            item.blocklevel = MainData.awardblockid + static_cast<int64_t>(i);
            item.isreserve = false;
        }
    }
    if (const auto* config = Quarn::CoreDataPresenter::GameCoreConfig()) MainData.awardarray = config->blockRulesConfig;
    MainData.gold = Reward::RewardPresenter::ToAtomUnit(Quarn::QuarnSDK::Gold());
    MainData.dimond = Reward::RewardPresenter::ToAtomUnit(Quarn::QuarnSDK::Diamid());
}

void DataMgr::SetGameOverData() { GameOverData = RUVU::GameOverData{}; }

void DataMgr::SetNewBlockData() { NewBlockData = RUVU::NewBlockData{}; }

void DataMgr::SetSpinData() { LuckySpinData = RUVU::LuckySpinData{}; }

}  // namespace RUVU
