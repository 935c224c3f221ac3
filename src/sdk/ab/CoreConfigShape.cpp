/*
 * Derives the expected shape from the configuration record itself: a default record is given
 * sample entries, converted to JSON once and kept. Member names and number kinds therefore follow
 * the C++ types, an int giving an integer and a double a decimal.
 */
#include "sdk/ab/CoreConfigCheck.h"
#include "sdk/ab/GameCoreConfig.h"

namespace Quarn {
namespace {

// One element in every list and one "*" entry in every keyed table: the written record is the shape.
GameCoreConfig Prototype() {
    GameCoreConfig c;
    c.blockRulesConfig.resize(1);
    c.diamondCombineConfig.resize(1);
    c.goldCombineConfig.resize(1);
    c.skinCombineConfig.resize(1);
    c.diamondStepConfig.resize(1);
    // This is one row with count 0 and one weight of 0. The inner weight matters: with an empty
    // list in the shape, the weights' types would go unchecked.
    c.diamondConfig = {{0, {0}}};
    c.goldStepConfig.resize(1);
    c.goldConfig = {{0, {0}}};
    c.skinConfig.resize(1);
    c.blockPropConfig.resize(1);
    c.propConfig = {{{0}}};
    c.blockCreatConfig.resize(1);
    c.blockCreatConfig[0].creatblock.resize(1);
    c.block.resize(1);
    c.spinStepHeadConfig.resize(1);
    c.spinStepConfig = {{"", {0}}};
    c.spinGoldConfig = {{0, {0}}};
    c.spinDiamondConfig = {{0, {0}}};
    c.spinItemConfig = {{""}, {0}};
    c.spinGoldHeadConfig.resize(1);
    c.spinDiamondHeadConfig.resize(1);
    SkinChipConfig& s = c.skinChip;
    s.stepList.resize(1);
    s.rewardCountList.resize(1);
    s.allSkinStepList.resize(1);
    s.allSkinRewardList.resize(1);
    s.config = {{0, {0}}};
    for (auto* game : {&s.gameML, &s.gameFF, &s.gameRB, &s.gameLOL, &s.gamePM, &s.gameBS, &s.gameLM, &s.gameCC,
                       &s.gameCD}) {
        game->resize(1);
        (*game)[0].weights.resize(1);
    }
    // Indexing with "*" inserts the single entry that marks the table as keyed.
    c.redeems.redeemList["*"] = {};
    c.redeems.scales.resize(1);
    c.redeems.gameList["*"] = {};
    return c;
}

}  // namespace

const nlohmann::json& GameCoreConfigShape() {
    // The static is built on the first call, and the returned reference stays valid for later
    // callers.
    static const nlohmann::json shape = Prototype();
    return shape;
}

}  // namespace Quarn
