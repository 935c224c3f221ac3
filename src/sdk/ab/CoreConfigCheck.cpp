/*
 * Checks a game configuration document and returns its problems as pointers with a text.
 * CheckGameCoreConfig first collects problems of shape and number, then reads a repaired copy into
 * a GameCoreConfig and runs rule groups over it. RuleGroups pairs a check with the pointers it
 * reads, and Touches tells whether an earlier problem overlaps one of them, in which case that
 * group is skipped. The checks share one Rules object, through which their findings join the same
 * list. The groups keep references into the config, so it has to outlive them.
 */
#include "sdk/ab/CoreConfigCheck.h"

#include <algorithm>
#include <functional>

#include "engine/JsonNumbers.h"
#include "sdk/ab/CoreConfigRules.h"

namespace Quarn {
namespace {

// A repeat merge pays gold with the chance the diamond and skin brackets leave: any diamond bracket
// can meet any skin bracket, so the largest diamond chance with each skin chance must leave at least 0.
void CheckGoldChance(const std::vector<ResetCombineConfig>& diamond, const std::vector<ResetCombineConfig>& skin,
                     Rules& r) {
    // With diamond chances 0.25 and 0.5, the 0.5 row is taken. A skin chance of 0.75 then makes
    // 1.25 and is reported, while 0.5 makes exactly 1 and passes, leaving gold a chance of 0.
    const auto most = std::max_element(diamond.begin(), diamond.end(), [](const auto& a, const auto& b) {
        return a.probability < b.probability;
    });
    // max_element returns end for an empty table, which must not be dereferenced below.
    if (most == diamond.end()) return;
    const auto row = static_cast<std::size_t>(most - diamond.begin());
    const std::string mostAt = Child(Child("/diamondCombineConfig", row), "probability");
    // The problem is placed on the skin row, and its text points to the diamond row it collides
    // with.
    for (std::size_t i = 0; i < skin.size(); ++i)
        if (most->probability + skin[i].probability > 1)
            r.Problem(Child(Child("/skinCombineConfig", i), "probability"),
                      Number(skin[i].probability) + " with " + Number(most->probability) + " at " + mostAt +
                          " is above 1: gold would get a negative chance");
}

void CheckBrackets(const GameCoreConfig& c, Rules& r) {
    // The tables are held by pointer, so the rows are not copied. The first item of a pair is the
    // pointer prefix used in the problems.
    const std::pair<const char*, const std::vector<ResetCombineConfig>*> tables[] = {
        {"/diamondCombineConfig", &c.diamondCombineConfig},
        {"/goldCombineConfig", &c.goldCombineConfig},
        {"/skinCombineConfig", &c.skinCombineConfig}};
    for (const auto& [at, rows] : tables) {
        r.Ascending(*rows, at, "precent", [](const ResetCombineConfig& row) { return row.precent; });
        for (std::size_t i = 0; i < rows->size(); ++i) {
            const double p = (*rows)[i].probability;
            // Both ends are allowed: 0 and 1 pass.
            if (p < 0 || p > 1) r.Problem(Child(Child(at, i), "probability"), Number(p) + " is outside 0 to 1");
        }
    }
    // This looks at sums, so a diamond chance of 1.5 is reported above for its range and again
    // here against a skin chance of 0.
    CheckGoldChance(c.diamondCombineConfig, c.skinCombineConfig, r);
}

void CheckLimits(const MiscelConfig& m, Rules& r) {
    // Zero is refused as well as a negative limit.
    if (m.diamond_limit <= 0) r.Problem("/miscelConfig/diamond_limit", "must be above 0");
    if (m.gold_limit <= 0) r.Problem("/miscelConfig/gold_limit", "must be above 0");
}

// The multiplier strip: the drawn index picks a step.
void CheckMultipliers(const std::vector<StepConfig>& rows, const std::vector<double>& steps, const std::string& at,
                      const std::string& stepsAt, Rules& r) {
    // An empty step list is reported on its own pointer, and the rows are still checked, so their
    // problems appear in the same pass.
    if (steps.empty()) r.Problem(stepsAt, "is empty; every reward needs a step");
    r.Ascending(rows, at, "count", [](const StepConfig& row) { return row.count; });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string weights = Child(Child(at, i), "weights");
        r.Weights(rows[i].weights, weights);
        // The number of weights is set against the number of steps, because a weight's position is
        // the step it draws. substr(1) drops the leading slash, so the list is named
        // "goldStepConfig" and not "/goldStepConfig".
        r.Fits(rows[i].weights.size(), steps.size(), weights, stepsAt.substr(1));
    }
}

void CheckCreation(const GameCoreConfig& c, Rules& r) {
    r.Ascending(c.blockCreatConfig, "/blockCreatConfig", "level", [](const BlockCreatConfig& row) { return row.level; });
    for (std::size_t i = 0; i < c.blockCreatConfig.size(); ++i) {
        const std::string at = Child(Child("/blockCreatConfig", i), "creatblock");
        r.Weights(c.blockCreatConfig[i].creatblock, at);
        // A weight's position in creatblock stands for an entry of block, so the two sizes are
        // compared row by row.
        r.Fits(c.blockCreatConfig[i].creatblock.size(), c.block.size(), at, "block");
    }
}

void CheckRules(const GameCoreConfig& c, Rules& r) {
    r.Ascending(c.blockRulesConfig, "/blockRulesConfig", "level", [](const BlockRulesConfig& row) { return row.level; });
}

void CheckProps(const GameCoreConfig& c, Rules& r) {
    r.Ascending(c.blockPropConfig, "/blockPropConfig");
    // A short table is reported, but the rows it does have are still checked by the loop.
    if (c.propConfig.size() < 3) r.Problem("/propConfig", "needs a row for each of level-up, lightning and rainbow");
    for (std::size_t i = 0; i < c.propConfig.size(); ++i) {
        const std::string at = Child(Child("/propConfig", i), "weights");
        // The sizes go in the opposite order to CheckCreation: here the shared blockPropConfig
        // list is measured against the weights of the row.
        r.Fits(c.blockPropConfig.size(), c.propConfig[i].weights.size(), "/blockPropConfig", at.substr(1));
        for (std::size_t j = 0; j < c.propConfig[i].weights.size(); ++j)
            if (c.propConfig[i].weights[j] < 0) r.Problem(Child(at, j), "weight is negative");
    }
}

void CheckSpinKinds(const GameCoreConfig& c, Rules& r) {
    r.Ascending(c.spinStepHeadConfig, "/spinStepHeadConfig");
    if (c.spinStepConfig.size() < 3) r.Problem("/spinStepConfig", "needs a row for each of diamonds, gold and skin");
    // Rows after the third are not looked at, and a table with fewer rows ends the loop early.
    for (std::size_t i = 0; i < c.spinStepConfig.size() && i < 3; ++i) {
        const std::string at = Child(Child("/spinStepConfig", i), "weight");
        const std::vector<int>& weight = c.spinStepConfig[i].weight;
        // The diamond and gold rows are measured against the shared head list. The skin row is
        // not, and just needs a first entry.
        if (i < 2) r.Fits(c.spinStepHeadConfig.size(), weight.size(), "/spinStepHeadConfig", at.substr(1));
        else if (weight.empty()) r.Problem(at, "is empty; the skin weight is its first entry");
        // The sign test covers the whole row, including skin weights after the first.
        for (std::size_t j = 0; j < weight.size(); ++j)
            if (weight[j] < 0) r.Problem(Child(at, j), "weight is negative");
    }
}

// Serves the gold and the diamond tables alike; the pointers passed in make the problems name the
// right one. Rows are ordered by id, and the weights of a row are measured against the head
// amounts.
void CheckSpinAmounts(const std::vector<SpinStepConfig>& rows, const std::vector<double>& heads, const std::string& at,
                      const std::string& headsAt, Rules& r) {
    r.Ascending(rows, at, "id", [](const SpinStepConfig& row) { return row.id; });
    if (heads.empty()) r.Problem(headsAt, "is empty; every segment needs an amount");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string weight = Child(Child(at, i), "weight");
        r.Weights(rows[i].weight, weight);
        r.Fits(rows[i].weight.size(), heads.size(), weight, headsAt.substr(1));
    }
}

void CheckWheel(const GameCoreConfig& c, Rules& r) {
    for (std::size_t i = 0; i < c.spinItemConfig.type.size(); ++i) {
        const std::string& kind = c.spinItemConfig.type[i];
        // The match is exact and case-sensitive, so "diomd" passes and "diamond" is reported.
        if (kind != "gold" && kind != "diomd" && kind != "skin")
            r.Problem(Child("/spinItemConfig/type", i), "\"" + kind + "\" is not gold, diomd or skin");
    }
}

// A group of rules runs when none of the members it reads has a problem of shape or number.
struct RuleGroup {
    // JSON pointers without a trailing slash, as Touches expects. A member the check uses but this
    // list omits could be judged by its replacement value, giving a false second problem.
    std::vector<std::string> reads;
    std::function<void(const GameCoreConfig&, Rules&)> check;
};

// The board's tables are checked whole; the catalogue and the skins entry by entry, since an entry
// stands alone.
std::vector<RuleGroup> RuleGroups(const GameCoreConfig& config) {
    // Pointers here are as narrow as the check allows: a problem in /skinChip/config skips the
    // chip draw but leaves the order check of /skinChip/stepList running.
    std::vector<RuleGroup> groups = {
        {{"/diamondCombineConfig", "/goldCombineConfig", "/skinCombineConfig"}, CheckBrackets},
        {{"/miscelConfig"}, [](const GameCoreConfig& c, Rules& r) { CheckLimits(c.miscelConfig, r); }},
        {{"/diamondConfig", "/diamondStepConfig"},
         [](const GameCoreConfig& c, Rules& r) {
             CheckMultipliers(c.diamondConfig, c.diamondStepConfig, "/diamondConfig", "/diamondStepConfig", r);
         }},
        {{"/goldConfig", "/goldStepConfig"},
         [](const GameCoreConfig& c, Rules& r) {
             CheckMultipliers(c.goldConfig, c.goldStepConfig, "/goldConfig", "/goldStepConfig", r);
         }},
        {{"/blockCreatConfig", "/block"}, CheckCreation},
        {{"/blockRulesConfig"}, CheckRules},
        {{"/blockPropConfig", "/propConfig"}, CheckProps},
        {{"/spinStepHeadConfig", "/spinStepConfig"}, CheckSpinKinds},
        {{"/spinGoldConfig", "/spinGoldHeadConfig"},
         [](const GameCoreConfig& c, Rules& r) {
             CheckSpinAmounts(c.spinGoldConfig, c.spinGoldHeadConfig, "/spinGoldConfig", "/spinGoldHeadConfig", r);
         }},
        {{"/spinDiamondConfig", "/spinDiamondHeadConfig"},
         [](const GameCoreConfig& c, Rules& r) {
             CheckSpinAmounts(c.spinDiamondConfig, c.spinDiamondHeadConfig, "/spinDiamondConfig",
                              "/spinDiamondHeadConfig", r);
         }},
        {{"/spinItemConfig"}, CheckWheel},
        {{"/skinChip/stepList"},
         [](const GameCoreConfig& c, Rules& r) { r.Ascending(c.skinChip.stepList, "/skinChip/stepList"); }},
        {{"/skinChip/rewardCountList", "/skinChip/config"},
         [](const GameCoreConfig& c, Rules& r) { CheckChipDraw(c.skinChip, r); }},
        {{"/redeems/scales"}, [](const GameCoreConfig& c, Rules& r) { CheckRedeemScales(c.redeems, r); }},
    };
    // One group per entry, so a broken entry does not keep the others from being checked. The
    // closure holds a reference to the entry inside config, not a copy.
    for (const auto& item : config.redeems.redeemList)
        groups.push_back({{Child("/redeems/redeemList", item.first)},
                          [&item](const GameCoreConfig&, Rules& r) { CheckRedeemEntry(item.first, item.second, r); }});
    // The text is the member's name in the document and has to match the vector beside it, or
    // problems would point to the wrong game. A game list left out of this table gets no skin
    // rules here.
    const std::pair<const char*, const std::vector<SkinChipConfig::SkinChipMeta>*> games[] = {
        {"gameML", &config.skinChip.gameML}, {"gameFF", &config.skinChip.gameFF}, {"gameRB", &config.skinChip.gameRB},
        {"gameLOL", &config.skinChip.gameLOL}, {"gamePM", &config.skinChip.gamePM}, {"gameBS", &config.skinChip.gameBS},
        {"gameLM", &config.skinChip.gameLM}, {"gameCC", &config.skinChip.gameCC}, {"gameCD", &config.skinChip.gameCD}};
    for (const auto& [name, skins] : games)
        for (std::size_t i = 0; i < skins->size(); ++i) {
            const std::string at = Child(Child("/skinChip", name), i);
            // at and i are copied because they end with the loop turn, while skin refers into
            // config. stepList is listed too, so a broken list skips the skin checks.
            groups.push_back({{at, "/skinChip/stepList"}, [at, i, &skin = (*skins)[i]](const GameCoreConfig& c, Rules& r) {
                                  CheckSkin(c.skinChip, skin, i, at, r);
                              }});
        }
    return groups;
}

// One pointer at or below the other: a problem there leaves the member unreadable.
bool Touches(const std::string& problem, const std::string& member) {
    // The character after the prefix must be a slash: "/blockRulesConfig/0" begins with "/block"
    // but is not within it, while "/block/0" is. An inner text shorter than the outer fails the
    // comparison, so the index is not reached. An empty outer pointer contains any other, so a
    // problem with the document as a whole skips the groups.
    const auto within = [](const std::string& inner, const std::string& outer) {
        return inner.compare(0, outer.size(), outer) == 0 && (inner.size() == outer.size() || inner[outer.size()] == '/');
    };
    // Both directions count: a wrong value at "/goldConfig/2/count" spoils the member
    // "/goldConfig", and a missing "/redeems" spoils "/redeems/scales".
    return within(problem, member) || within(member, problem);
}

}  // namespace

ConfigProblems CheckGameCoreConfig(const nlohmann::json& document) {
    ConfigProblems problems;
    CheckShape(document, GameCoreConfigShape(), "", problems);
    // The rules read a record: it is read from a copy whose broken values are neutral ones, and each
    // group of rules runs unless it reads a broken value, so one pass names every problem.
    nlohmann::json readable = Conformed(document, GameCoreConfigShape());
    // Numbers are examined after the repair, so the record's members are present with their types.
    // A value with a number problem becomes 0 before the record is read.
    for (const auto& number : engine::NumberProblems<GameCoreConfig>(readable)) {
        problems.push_back({number.pointer, number.what});
        readable[nlohmann::json::json_pointer(number.pointer)] = 0;
    }
    // A copy taken before the rules run, so what one group reports does not cause a later group to
    // be skipped.
    const ConfigProblems broken = problems;
    const GameCoreConfig config = readable.get<GameCoreConfig>();
    Rules rules(problems);
    // The temporary list of groups lives until the loop ends, and config, declared above, outlives
    // it.
    for (const RuleGroup& group : RuleGroups(config)) {
        // If "/goldConfig/2/count" holds a text, the group reading /goldConfig is skipped while
        // the one for /diamondConfig runs. Unknown members count too: an extra name inside
        // /miscelConfig skips the limit check.
        const bool readableGroup = std::none_of(broken.begin(), broken.end(), [&](const ConfigProblem& p) {
            return std::any_of(group.reads.begin(), group.reads.end(),
                               [&](const std::string& member) { return Touches(p.pointer, member); });
        });
        if (readableGroup) group.check(config, rules);
    }
    return problems;
}

}  // namespace Quarn
