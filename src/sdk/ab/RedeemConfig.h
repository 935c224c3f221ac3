#pragma once
// The redeem catalogue of the numeric configuration: entries by id, the payout scale of each target
// game, and the games' cards.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Quarn {

struct RedeemConfig {
    struct ItemMeta {
        int id = 0;
        int outType = 0;
        int64_t rewardVal = 0;
        int64_t collectTarget = 0;
        int index = 0;
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ItemMeta, id, outType, rewardVal, collectTarget, index)
    };

    struct GameMeta {
        int id = 0;
        std::string name;
        std::string banner;
        std::string style;
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GameMeta, id, name, banner, style)
    };

    std::map<std::string, ItemMeta> redeemList;  // keyed by the entry id in decimal
    std::vector<double> scales;                  // indexed by the game's value - 1
    std::map<std::string, GameMeta> gameList;    // keyed by the game's value in decimal

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RedeemConfig, redeemList, scales, gameList)
};

}  // namespace Quarn
