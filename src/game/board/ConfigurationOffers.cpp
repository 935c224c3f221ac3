// Reward offers: base amount, factor and the multiplier drawn over the steps of the balance's
// bracket, and the kind of the repeat-merge reward.
#include "game/board/ConfigurationMgr.h"

#include <string_view>

#include "game/board/ConfigLookup.h"
#include "game/board/DataMgr.h"
#include "presenter/util/RandomUtil.h"
#include "presenter/util/Util.h"

namespace RUVU {
namespace {

using Master::RandomUtil;
using Master::Util;

// The index is the step the strip stops on and the multiple is the factor paid; they can differ,
// since a fixed multiple need not equal a step.
struct MultiplierChoice {
    int index = 0;
    double multiple = 1;
};

// A fixed multiple `fixed` is paid as it is; the strip then stops on the first step not below it.
MultiplierChoice ChooseMultiple(const std::vector<int>& weights, const std::vector<double>& steps, int fixed,
                                std::string_view tag) {
    MultiplierChoice choice;
    // The draw is made even for a fixed multiple, and its index stands when no step reaches that
    // multiple. With steps 1, 2, 5, 10, a fixed 3 stops on index 2 (step 5) but pays 3; a fixed 20
    // keeps the drawn index.
    choice.index = RandomUtil::RandomWeightIndex(weights, tag);
    if (fixed != 0) {
        choice.multiple = fixed;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (fixed <= steps[i]) {
                choice.index = static_cast<int>(i);
                break;
            }
        }
    } else if (static_cast<std::size_t>(choice.index) < steps.size()) {
        // An index outside the steps leaves the multiple at 1; a negative one becomes huge in the
        // cast and fails the same test.
        choice.multiple = steps[static_cast<std::size_t>(choice.index)];
    }
    return choice;
}

// The amount is stored before the multiple is applied, so whoever pays the offer has to combine
// the two.
MultipleRewardData Offer(LucyAwardType type, double amount, const std::vector<int>& weights,
                         const std::vector<double>& steps, int fixed, std::string_view tag) {
    const MultiplierChoice choice = ChooseMultiple(weights, steps, fixed, tag);
    MultipleRewardData offer;
    offer.AwardType = type;
    offer.muplelist = steps;
    offer.index = choice.index;
    offer.multiple = choice.multiple;
    offer.amount = amount;
    Util::LogDebug(tag, static_cast<int>(type), amount, choice.index, choice.multiple);
    return offer;
}

// The multiple tables are looked up by ratio, while GetDimondPercent and GetGoldPercent take the
// plain balance; mixing the two picks a wrong bracket.
double DiamondRatio(double diamonds) { return config::Ratio(diamonds, config::Core().miscelConfig.diamond_limit); }
double GoldRatio(double gold) { return config::Ratio(gold, config::Core().miscelConfig.gold_limit); }

// Turns a probability into an integer weight and drops the fraction: 0.3456 gives 345.
int Permille(double probability) { return static_cast<int>(probability * 1000); }

}  // namespace

// The balance acts twice: its bracket's coefficient scales the block's award, and its ratio
// selects the multiplier weights. An award of 20 with coefficient 0.5 offers 10.
NewBlockData ConfigurationMgr::GetDimondCoefficient(double diamonds, int64_t value) const {
    const double coefficient = GetDimondPercent(diamonds).coefficient;
    Util::LogDebug("GetDimondCoefficient", diamonds, value, coefficient);
    const MultipleRewardData offer =
        Offer(LucyAwardType::Diomond, GetFBlockAward(value) * coefficient, GetDimondMultiple(DiamondRatio(diamonds)),
              config::Core().diamondStepConfig, GetMultiple(value), "新方块奖励钻石权重");
    NewBlockData data;
    data.AwardType = offer.AwardType;
    data.newblockid = value;
    data.amount = offer.amount;
    data.muplelist = offer.muplelist;
    data.index = offer.index;
    data.multiple = offer.multiple;
    return data;
}

// The factor is the bracket coefficient that GetAwardType has already looked up. A value without
// an award row gives amount 0, which GetAwardType turns into no reward.
MultipleRewardData ConfigurationMgr::GetResetDimondCoefficient(double diamonds, int64_t value, double factor) const {
    Util::LogDebug("GetResetDimondCoefficient", diamonds, value, factor);
    return Offer(LucyAwardType::Diomond, GetRDiondAward(value) * factor, GetDimondMultiple(DiamondRatio(diamonds)),
                 config::Core().diamondStepConfig, GetMultiple(value), "重复合成钻石权重");
}

MultipleRewardData ConfigurationMgr::GetResetGoldCoefficient(double gold, int64_t value, double factor) const {
    Util::LogDebug("GetResetGoldCoefficient", gold, value, factor);
    return Offer(LucyAwardType::Gold, GetRGoldAward(value) * factor, GetGoldMultiple(GoldRatio(gold)),
                 config::Core().goldStepConfig, GetMultiple(value), "重复合成金币权重");
}

// The award is used unscaled, and the fixed multiple of 0 means the multiplier is drawn from the
// weights.
MultipleRewardData ConfigurationMgr::GetSpinDimondCoefficient(double diamonds, double award) const {
    Util::LogDebug("GetSpinDimondCoefficient", diamonds, award);
    return Offer(LucyAwardType::Diomond, award, GetDimondMultiple(DiamondRatio(diamonds)),
                 config::Core().diamondStepConfig, 0, "大转盘奖励钻石权重");
}

MultipleRewardData ConfigurationMgr::GetGoldCoefficient(double gold, double award) const {
    Util::LogDebug("GetGoldCoefficient", gold, award);
    return Offer(LucyAwardType::Gold, award, GetGoldMultiple(GoldRatio(gold)), config::Core().goldStepConfig, 0,
                 "大转盘奖励钻石权重");
}

std::optional<MultipleRewardData> ConfigurationMgr::GetAwardType(double diamonds, double gold, int64_t skin,
                                                                 int64_t value) {
    const Quarn::ResetCombineConfig d = GetDimondPercent(diamonds);
    const Quarn::ResetCombineConfig g = GetGoldPercent(gold);
    const Quarn::ResetCombineConfig s = GetSkinPercent(skin);
    // Gold takes what diamonds and skin leave; its own bracket supplies only the coefficient.
    // Probabilities 0.5 and 0.25 give weights 500, 250, 250. From skin progress 9000 the last
    // becomes 0 while gold stays at 250, so diamonds then win two draws in three.
    const std::vector<int> weights = {Permille(d.probability), Permille(1 - d.probability - s.probability),
                                      skin > 8999 ? 0 : Permille(s.probability)};
    int index = RandomUtil::RandomWeightIndex(weights, "重复合成方块奖励权重");
    auto& record = m_DataMgr->GameData->data;
    // Replaces the drawn kind once per record; the flag is set here, so later calls keep their
    // draw.
    if (!record.isfrcombine) {
        record.isfrcombine = true;
        index = 2;
    }
    Util::LogDebug("GetAwardType", diamonds, gold, skin, value, index);
    if (index == 2) {
        // Only the kind is filled in, and the return comes before the amount test below, which
        // applies to diamonds and gold.
        MultipleRewardData award;
        award.AwardType = LucyAwardType::Skin;
        return award;
    }
    MultipleRewardData award = index == 0 ? GetResetDimondCoefficient(diamonds, value, d.coefficient)
                                          : GetResetGoldCoefficient(gold, value, g.coefficient);
    if (award.amount <= 0) return std::nullopt;
    return award;
}

}  // namespace RUVU
