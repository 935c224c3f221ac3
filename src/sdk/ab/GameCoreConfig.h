#pragma once
// The versioned numeric configuration: every weight table and threshold of the board, the rewards,
// the lucky spin, the skin chips and the redeem catalogue.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/ab/CoreConfigTables.h"
#include "sdk/ab/ISGameCoreVersion.h"
#include "sdk/ab/RedeemConfig.h"
#include "sdk/ab/SkinChipConfig.h"

namespace Quarn {

struct GameCoreConfig : ISGameCoreVersion {
    int version = 0;
    int subVersion = 0;
    int minSubVersion = 0;
    MiscelConfig miscelConfig;
    std::vector<BlockRulesConfig> blockRulesConfig;
    std::vector<ResetCombineConfig> diamondCombineConfig;
    std::vector<ResetCombineConfig> goldCombineConfig;
    std::vector<ResetCombineConfig> skinCombineConfig;
    std::vector<double> diamondStepConfig;
    std::vector<StepConfig> diamondConfig;
    std::vector<double> goldStepConfig;
    std::vector<StepConfig> goldConfig;
    std::vector<SkinConfig> skinConfig;
    std::vector<int> blockPropConfig;
    std::vector<PropConfig> propConfig;
    std::vector<BlockCreatConfig> blockCreatConfig;
    std::vector<int64_t> block;
    SkinChipConfig skinChip;
    RedeemConfig redeems;
    std::vector<int64_t> spinStepHeadConfig;
    std::vector<SpinConfig> spinStepConfig;
    std::vector<SpinStepConfig> spinGoldConfig;
    std::vector<SpinStepConfig> spinDiamondConfig;
    SpinItemConfig spinItemConfig;
    std::vector<double> spinGoldHeadConfig;
    std::vector<double> spinDiamondHeadConfig;

    int GetVersion() const override { return version; }
    int GetSubVersion() const override { return subVersion; }
    int GetMinSubVersion() const override { return minSubVersion; }
    // The collection target of a reward item type (a RewardItemType value): the same for every type.
    int64_t GetCollectTarget(int /*itemType*/) const { return 300; }
    // Empty when every table is present and well formed; otherwise what is wrong, for the log.
    static std::string ShapeError(const nlohmann::json& document);
    // Any copy, the built-in one as a remote one: the game never plays on tables it cannot use, so
    // throws for text that is not JSON or that breaks the checker's rules (ShapeError).
    static GameCoreConfig Read(std::string_view text);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GameCoreConfig, version, subVersion, minSubVersion, miscelConfig,
                                                blockRulesConfig, diamondCombineConfig, goldCombineConfig,
                                                skinCombineConfig, diamondStepConfig, diamondConfig, goldStepConfig,
                                                goldConfig, skinConfig, blockPropConfig, propConfig, blockCreatConfig,
                                                block, skinChip, redeems, spinStepHeadConfig, spinStepConfig,
                                                spinGoldConfig, spinDiamondConfig, spinItemConfig, spinGoldHeadConfig,
                                                spinDiamondHeadConfig)
};

}  // namespace Quarn
