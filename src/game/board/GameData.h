#pragma once
// The board game's records: the persisted GameData (saved board and progress flags) and the main
// view's in-memory MainData.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/sys_manager/IData.h"
#include "game/board/GameConfig.h"
#include "sdk/ab/CoreConfigTables.h"

namespace RUVU {

struct GameData {
    static constexpr std::string_view QualifiedName = "RUVU.GameData";

    // Saved cell values by [row][column], 0 = empty; empty until the first game starts.
    std::vector<std::vector<int64_t>> types;
    int64_t controltype = 0;
    int64_t maxblockid = 0;
    int64_t currblockid = 0;
    int luckyspincount = 0;
    std::vector<int> topblockisreserve;
    std::vector<int64_t> blockawaditemid;
    int64_t awardid = 0;
    bool gameover = false;
    bool showevaluate = false;
    bool isfrcombine = false;
    bool isfspin = false;
    int gamecount = 0;
    int evaluateCount = 0;
    // The power bar of the saved board, so that a restart keeps the shots towards the next prop.
    int gamepower = 0;

    // What makes a stored record impossible (a board of the wrong shape, a value no block can hold),
    // empty when it can be played; the option store then treats it as unreadable.
    std::string Problem() const;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GameData, types, controltype, maxblockid, currblockid, luckyspincount,
                                                topblockisreserve, blockawaditemid, awardid, gameover, showevaluate,
                                                isfrcombine, isfspin, gamecount, evaluateCount, gamepower)
};

struct TopItemData {
    int64_t blocklevel = 0;
    bool isreserve = false;
};

// The main view's data.
struct MainData : KXBASE::IData {
    int64_t targetball = 2;
    BlockEnum blockEnum = BlockEnum::NormalBlock;
    int gamepower = 0;
    int64_t awardblockid = 0;
    std::vector<Quarn::BlockRulesConfig> awardarray;
    int64_t gold = 0;
    int64_t dimond = 0;
    std::vector<TopItemData> topItemDatas = std::vector<TopItemData>(4);
    int64_t awardmaxid = 0;
};

}  // namespace RUVU
