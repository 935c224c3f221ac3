/*
 * Plain data filled from JSON by nlohmann's macros, which use each member's name as its key. A key
 * absent from the input leaves the default written here, while a value of the wrong type throws.
 * The nested types carry macros of their own so that the lists holding them can be converted.
 */
#pragma once
// The skin-chip rules of the numeric configuration: steps, draw amounts and weights, and the skins
// of each target game.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Quarn {

struct SkinChipConfig {
    struct CountWeightItem {
        float progress = 0;
        std::vector<int> weight;
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(CountWeightItem, progress, weight)
    };

    struct SkinChipMeta {
        int id = 0;  // 1-based
        std::string level;
        std::string msg;
        std::string name;
        // May be fractional: maxVal multiplies by 10000 and drops what is left of the fraction, so
        // 2.5 gives 25000.
        float collectChip = 0;
        std::string icon;
        std::string card;
        std::vector<int> weights;

        // The chip atoms needed, computed in single precision as the collection counts them.
        int64_t maxVal() const { return static_cast<int64_t>(collectChip * 10000.0f); }

        // maxVal is not listed because it is derived from collectChip on each call.
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SkinChipMeta, id, level, msg, name, collectChip, icon, card,
                                                    weights)
    };

    std::vector<int64_t> stepList;
    std::vector<int64_t> rewardCountList;
    int videoLimitCount = 0;
    std::vector<int64_t> allSkinStepList;
    std::vector<double> allSkinRewardList;
    int64_t offRatio = 0;
    int64_t skinChipDoubled = 0;
    std::vector<CountWeightItem> config;
    std::vector<SkinChipMeta> gameML;
    std::vector<SkinChipMeta> gameFF;
    std::vector<SkinChipMeta> gameRB;
    std::vector<SkinChipMeta> gameLOL;
    std::vector<SkinChipMeta> gamePM;
    std::vector<SkinChipMeta> gameBS;
    std::vector<SkinChipMeta> gameLM;
    std::vector<SkinChipMeta> gameCC;
    std::vector<SkinChipMeta> gameCD;

    // A member added above must be named here too, or it is neither read nor written; renaming one
    // changes its JSON key.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SkinChipConfig, stepList, rewardCountList, videoLimitCount,
                                                allSkinStepList, allSkinRewardList, offRatio, skinChipDoubled, config,
                                                gameML, gameFF, gameRB, gameLOL, gamePM, gameBS, gameLM, gameCC,
                                                gameCD)
};

}  // namespace Quarn
