/*
 * Defines plain records that nlohmann's intrusive macro converts to and from JSON. The names
 * listed in each macro are the JSON keys, so a new member must be added there as well or it is
 * neither read nor written. Nothing here enforces how the tables depend on each other;
 * CheckGameCoreConfig does that on a converted record. Changing a member's type also changes which
 * numbers the shape check accepts.
 */
#pragma once
// The board's tables of the numeric configuration: merge rules and rewards, balance brackets,
// multiplier weights, props, block generation and the lucky spin. Each record is read from JSON by
// its field names; a missing member keeps its default.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Quarn {

struct MiscelConfig {
    int new_welfare_diamond = 0;
    int synthetic_diamond = 0;
    int synthetic_gold = 0;
    int synthetic_gold_addprcent = 0;
    double synthetic_gold_cancelprcent = 0;
    int isolated_a = 0;
    int isolated_b = 0;
    int skin_number = 0;
    int skin_prcent = 0;
    // This and gold_limit must be above 0 to pass the check, so the default of 0 is not a usable
    // value.
    int diamond_limit = 0;
    int gold_limit = 0;
    double row_line = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(MiscelConfig, new_welfare_diamond, synthetic_diamond, synthetic_gold,
                                                synthetic_gold_addprcent, synthetic_gold_cancelprcent, isolated_a,
                                                isolated_b, skin_number, skin_prcent, diamond_limit, gold_limit,
                                                row_line)
};

// One row per block value.
struct BlockRulesConfig {
    int type = 0;
    std::string name;
    int real = 0;
    double fdiamond = 0;
    double rdiamond = 0;
    double rgold = 0;
    int weight = 0;
    int isdouble = 0;
    int multiple = 0;
    // Must climb strictly from row to row.
    int level = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(BlockRulesConfig, type, name, real, fdiamond, rdiamond, rgold, weight,
                                                isdouble, multiple, level)
};

struct ResetCombineConfig {
    // Climbs strictly through the table, while `probability` below must lie from 0 to 1 inclusive.
    double precent = 0;
    double coefficient = 0;
    double probability = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ResetCombineConfig, precent, coefficient, probability)
};

struct StepConfig {
    // Row threshold, strictly climbing. The row's weights draw an index into the matching step
    // list and may not outnumber its entries.
    int64_t count = 0;
    std::vector<int> weights;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(StepConfig, count, weights)
};

struct SkinConfig {
    int progress = 0;
    double probability = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SkinConfig, progress, probability)
};

struct PropConfig {
    // Needs at least as many entries as blockPropConfig has thresholds.
    std::vector<int> weights;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PropConfig, weights)
};

struct BlockCreatConfig {
    int64_t level = 0;
    // Weights for drawing an index into the configuration's `block` list.
    std::vector<int> creatblock;
    int reset = 0;
    int doublelevel = 0;
    int elimentlevel = 0;
    int rainbowlevel = 0;
    int resetcombineblocklevel = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(BlockCreatConfig, level, creatblock, reset, doublelevel, elimentlevel,
                                                rainbowlevel, resetcombineblocklevel)
};

struct SpinConfig {
    // The check goes by a row's position in spinStepConfig and does not read this text.
    std::string type;
    std::vector<int> weight;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SpinConfig, type, weight)
};

struct SpinStepConfig {
    // Must climb strictly, as other row thresholds do.
    int64_t id = 0;
    std::vector<int> weight;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SpinStepConfig, id, weight)
};

struct SpinItemConfig {
    std::vector<std::string> type;  // "gold", "diomd" or "skin", one per wheel segment
    std::vector<int> count;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SpinItemConfig, type, count)
};

}  // namespace Quarn
