/*
 * Validates a numeric configuration in three stages: the shape of the JSON, the fit of its numbers
 * to the members that read them, then the rules within and between the tables. Each of the first
 * two stages returns early on a problem, because the last works on the converted record. The table
 * checks share one Rules object that appends to a single list, so the last stage gathers the
 * problems of all tables in one run.
 */
#include "sdk/ab/CoreConfigCheck.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <sstream>

#include "engine/JsonNumbers.h"
#include "engine/Log.h"
#include "presenter/util/Base64.h"
#include "presenter/util/Util.h"
#include "sdk/ab/GameCoreConfig.h"

namespace Quarn {
namespace {

// Streams print six significant digits by default and drop trailing zeros: 0.25 stays 0.25, while
// 1234567 reads 1.23457e+06. The result is used in messages only, never in a comparison.
std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Wraps the caller's problem list by reference, so the list must outlive this object. Its checks
// report and carry on; none of them stops the run.
class Rules {
public:
    explicit Rules(ConfigProblems& problems) : problems_(problems) {}

    void Problem(const std::string& at, const std::string& what) { problems_.push_back({at, what}); }

    // Brackets and levels are found by the first threshold above a value: each must climb.
    template <class Row, class Key>
    void Ascending(const std::vector<Row>& rows, const std::string& at, const char* member, Key key) {
        if (rows.empty()) Problem(at, "is empty; the lookups need at least one row");
        for (std::size_t i = 1; i < rows.size(); ++i) {
            // Each row is compared with its direct neighbour, not with the highest so far: 10, 3,
            // 5 reports only the 3. Equal neighbours are reported too.
            const double before = static_cast<double>(key(rows[i - 1])), now = static_cast<double>(key(rows[i]));
            if (now <= before)
                Problem(RowMember(at, i, member), Number(now) + " is not above the previous " + Number(before));
        }
    }

    template <class T>
    void Ascending(const std::vector<T>& values, const std::string& at) {
        // Plain lists have no member to name, so the null makes the pointer stop at the row.
        Ascending(values, at, nullptr, [](T v) { return v; });
    }

    // A weighted draw needs weights that are not negative and, unless drawing nothing is a choice, not all 0.
    void Weights(const std::vector<int>& weights, const std::string& at, bool mayDrawNothing = false) {
        for (std::size_t i = 0; i < weights.size(); ++i)
            if (weights[i] < 0) Problem(Child(at, i), "weight " + std::to_string(weights[i]) + " is negative");
        // The 0LL start makes the sum 64-bit, so large int weights do not overflow it. An empty
        // list sums to 0 and is reported like one of zeros.
        if (!mayDrawNothing && std::accumulate(weights.begin(), weights.end(), 0LL) <= 0)
            Problem(at, "weights have no positive sum");
    }

    // The index drawn from `weights` reads a list of `available` entries.
    void Fits(std::size_t size, std::size_t available, const std::string& at, const std::string& reader) {
        // Four weights over three entries could draw index 3, which does not exist. A shorter list
        // is accepted; the entries past its end simply cannot be drawn.
        if (size > available)
            Problem(at, std::to_string(size) + " entries but " + reader + " has only " + std::to_string(available));
    }

    static std::string RowMember(const std::string& at, std::size_t row, const char* member) {
        // Row 1 gives "/goldConfig/1/count" with a member and "/blockPropConfig/1" without one.
        return member ? Child(Child(at, row), member) : Child(at, row);
    }

private:
    ConfigProblems& problems_;
};

void CheckBrackets(const GameCoreConfig& c, Rules& r) {
    // Each table is paired with the JSON pointer its problems start from, so the three share one
    // loop.
    const std::pair<const char*, const std::vector<ResetCombineConfig>*> tables[] = {
        {"/diamondCombineConfig", &c.diamondCombineConfig},
        {"/goldCombineConfig", &c.goldCombineConfig},
        {"/skinCombineConfig", &c.skinCombineConfig}};
    for (const auto& [at, rows] : tables) {
        r.Ascending(*rows, at, "precent", [](const ResetCombineConfig& row) { return row.precent; });
        for (std::size_t i = 0; i < rows->size(); ++i) {
            const double p = (*rows)[i].probability;
            // Both ends are allowed: a probability of exactly 0 or 1 passes.
            if (p < 0 || p > 1) r.Problem(Child(Child(at, i), "probability"), Number(p) + " is outside 0 to 1");
        }
    }
    if (c.miscelConfig.diamond_limit <= 0) r.Problem("/miscelConfig/diamond_limit", "must be above 0");
    if (c.miscelConfig.gold_limit <= 0) r.Problem("/miscelConfig/gold_limit", "must be above 0");
}

// The multiplier strip: the drawn index picks a step.
void CheckMultipliers(const std::vector<StepConfig>& rows, const std::vector<double>& steps, const std::string& at,
                      const std::string& stepsAt, Rules& r) {
    if (steps.empty()) r.Problem(stepsAt, "is empty; every reward needs a step");
    r.Ascending(rows, at, "count", [](const StepConfig& row) { return row.count; });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string weights = Child(Child(at, i), "weights");
        r.Weights(rows[i].weights, weights);
        // `stepsAt` is a pointer such as "/goldStepConfig"; substr(1) drops its slash so the
        // message reads as a plain name.
        r.Fits(rows[i].weights.size(), steps.size(), weights, stepsAt.substr(1));
    }
}

void CheckGeneration(const GameCoreConfig& c, Rules& r) {
    r.Ascending(c.blockCreatConfig, "/blockCreatConfig", "level", [](const BlockCreatConfig& row) { return row.level; });
    for (std::size_t i = 0; i < c.blockCreatConfig.size(); ++i) {
        const std::string at = Child(Child("/blockCreatConfig", i), "creatblock");
        r.Weights(c.blockCreatConfig[i].creatblock, at);
        // Weights here select an entry of `block`, so `block` must be at least as long as the
        // weight list in every row.
        r.Fits(c.blockCreatConfig[i].creatblock.size(), c.block.size(), at, "block");
    }
    r.Ascending(c.blockRulesConfig, "/blockRulesConfig", "level", [](const BlockRulesConfig& row) { return row.level; });
    r.Ascending(c.blockPropConfig, "/blockPropConfig");
    if (c.propConfig.size() < 3) r.Problem("/propConfig", "needs a row for each of level-up, lightning and rainbow");
    for (std::size_t i = 0; i < c.propConfig.size(); ++i) {
        const std::string at = Child(Child("/propConfig", i), "weights");
        // The direction is reversed compared with a draw: the thresholds select a position and
        // each prop row must have a weight there. With 4 thresholds, a row of 3 weights is
        // reported, under the threshold list's own pointer.
        r.Fits(c.blockPropConfig.size(), c.propConfig[i].weights.size(), "/blockPropConfig", at.substr(1));
        // Only the sign is checked; a prop row whose weights are all 0 passes.
        for (std::size_t j = 0; j < c.propConfig[i].weights.size(); ++j)
            if (c.propConfig[i].weights[j] < 0) r.Problem(Child(at, j), "weight is negative");
    }
}

void CheckSpin(const GameCoreConfig& c, Rules& r) {
    r.Ascending(c.spinStepHeadConfig, "/spinStepHeadConfig");
    if (c.spinStepConfig.size() < 3) r.Problem("/spinStepConfig", "needs a row for each of diamonds, gold and skin");
    // Rows are told apart by position, not by their type text: 0 is diamonds, 1 gold and 2 skin.
    // Rows beyond the third are not examined.
    for (std::size_t i = 0; i < c.spinStepConfig.size() && i < 3; ++i) {
        const std::string at = Child(Child("/spinStepConfig", i), "weight");
        const std::vector<int>& weight = c.spinStepConfig[i].weight;
        // Diamonds and gold need one weight for each head threshold, while the skin row needs only
        // its first entry.
        if (i < 2) r.Fits(c.spinStepHeadConfig.size(), weight.size(), "/spinStepHeadConfig", at.substr(1));
        else if (weight.empty()) r.Problem(at, "is empty; the skin weight is its first entry");
        for (std::size_t j = 0; j < weight.size(); ++j)
            if (weight[j] < 0) r.Problem(Child(at, j), "weight is negative");
    }
    // Gold and diamonds follow the same rules: ids must climb, and each row's weights draw an
    // amount from the matching head list.
    const auto amounts = [&](const std::vector<SpinStepConfig>& rows, const std::vector<double>& heads,
                             const std::string& at, const std::string& headsAt) {
        r.Ascending(rows, at, "id", [](const SpinStepConfig& row) { return row.id; });
        if (heads.empty()) r.Problem(headsAt, "is empty; every segment needs an amount");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string weight = Child(Child(at, i), "weight");
            r.Weights(rows[i].weight, weight);
            r.Fits(rows[i].weight.size(), heads.size(), weight, headsAt.substr(1));
        }
    };
    amounts(c.spinGoldConfig, c.spinGoldHeadConfig, "/spinGoldConfig", "/spinGoldHeadConfig");
    amounts(c.spinDiamondConfig, c.spinDiamondHeadConfig, "/spinDiamondConfig", "/spinDiamondHeadConfig");
    for (std::size_t i = 0; i < c.spinItemConfig.type.size(); ++i) {
        const std::string& kind = c.spinItemConfig.type[i];
        // The match is exact, including the spelling "diomd"; a segment written "diamond" is
        // reported.
        if (kind != "gold" && kind != "diomd" && kind != "skin")
            r.Problem(Child("/spinItemConfig/type", i), "\"" + kind + "\" is not gold, diomd or skin");
    }
}

void CheckSkinChips(const SkinChipConfig& s, Rules& r) {
    r.Ascending(s.stepList, "/skinChip/stepList");
    r.Ascending(s.config, "/skinChip/config", "progress",
                [](const SkinChipConfig::CountWeightItem& row) { return row.progress; });
    for (std::size_t i = 0; i < s.config.size(); ++i) {
        const std::string at = Child(Child("/skinChip/config", i), "weight");
        // All 0 is how a progress band gives no chips at all.
        r.Weights(s.config[i].weight, at, true);
        r.Fits(s.config[i].weight.size(), s.rewardCountList.size(), at, "skinChip/rewardCountList");
    }
    // The first element serves as the member name in the pointer, so it must match the JSON key.
    const std::pair<const char*, const std::vector<SkinChipConfig::SkinChipMeta>*> games[] = {
        {"gameML", &s.gameML}, {"gameFF", &s.gameFF}, {"gameRB", &s.gameRB}, {"gameLOL", &s.gameLOL},
        {"gamePM", &s.gamePM}, {"gameBS", &s.gameBS}, {"gameLM", &s.gameLM}, {"gameCC", &s.gameCC},
        {"gameCD", &s.gameCD}};
    for (const auto& [name, skins] : games)
        for (std::size_t i = 0; i < skins->size(); ++i) {
            const std::string at = Child(Child(Child("/skinChip", name), i), "weights");
            for (std::size_t j = 0; j < (*skins)[i].weights.size(); ++j)
                if ((*skins)[i].weights[j] < 0) r.Problem(Child(at, j), "weight is negative");
            // Each skin needs a weight for every step threshold: 5 steps with 4 weights is a
            // problem. A game without skins has nothing to check.
            r.Fits(s.stepList.size(), (*skins)[i].weights.size(), "/skinChip/stepList", at.substr(1));
        }
}

}  // namespace

ConfigProblems CheckGameCoreConfig(const nlohmann::json& document) {
    ConfigProblems problems;
    // The empty pointer stands for the whole document, and members extend it from there.
    CheckShape(document, GameCoreConfigShape(), "", problems);
    // Numbers are matched to the members that read them, and the tables' own rules are read off the
    // record: both need the right shape first.
    if (!problems.empty()) return problems;
    for (const auto& number : engine::NumberProblems<GameCoreConfig>(document)) problems.push_back({number.pointer, number.what});
    if (!problems.empty()) return problems;
    const GameCoreConfig config = document.get<GameCoreConfig>();
    // `rules` writes straight into `problems`, so the order of the calls below is the order of the
    // report.
    Rules rules(problems);
    CheckBrackets(config, rules);
    CheckMultipliers(config.diamondConfig, config.diamondStepConfig, "/diamondConfig", "/diamondStepConfig", rules);
    CheckMultipliers(config.goldConfig, config.goldStepConfig, "/goldConfig", "/goldStepConfig", rules);
    CheckGeneration(config, rules);
    CheckSpin(config, rules);
    CheckSkinChips(config.skinChip, rules);
    return problems;
}


}  // namespace Quarn
