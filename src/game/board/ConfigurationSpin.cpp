// The lucky spin: the wheel's segments drawn from the balance brackets, and the prize kind.
#include "game/board/ConfigurationMgr.h"

#include "game/board/ConfigLookup.h"
#include "game/board/DataMgr.h"
#include "presenter/util/RandomUtil.h"
#include "presenter/util/Util.h"
#include "facade/QuarnSDK.h"

namespace RUVU {
namespace {

using Master::RandomUtil;

SpinItemData Segment(LucyAwardType kind, double amount) {
    SpinItemData item;
    item.lucyAwardType = kind;
    item.amount = amount;
    return item;
}

// The prize-kind weight of row `row` of spinStepConfig at `column`; 0 outside the table.
int KindWeight(std::size_t row, int column) {
    const auto& rows = config::Core().spinStepConfig;
    return row < rows.size() ? config::At(rows[row].weight, static_cast<std::size_t>(column)) : 0;
}

}  // namespace

// Drawing the kind also refills the wheel, because GetSpinAwardWeight does both. The first-spin
// override comes after that, so the segments are fresh on that spin too.
LuckySpinData& ConfigurationMgr::GetSpinAwardData(double diamonds, double gold) {
    LuckySpinData& spin = m_DataMgr->LuckySpinData;
    int index = RandomUtil::RandomWeightIndex(GetSpinAwardWeight(diamonds, gold), "大转盘结算奖励权重");
    auto& record = m_DataMgr->GameData->data;
    if (!record.isfspin) {
        record.isfspin = true;
        index = 0;
    }
    // The drawn index is cast straight to the enum, so the order of the weights in
    // GetSpinAwardWeight must match the values of LucyAwardType.
    spin.awardType = static_cast<LucyAwardType>(index);
    Master::Util::LogDebug("GetSpinAwardData", diamonds, gold, index);
    return spin;
}

std::vector<int> ConfigurationMgr::GetSpinAwardWeight(double diamonds, double gold) {
    const auto& core = config::Core();
    const double dr = config::Ratio(diamonds, core.miscelConfig.diamond_limit);
    const double gr = config::Ratio(gold, core.miscelConfig.gold_limit);
    auto& segments = m_DataMgr->LuckySpinData.spinItemDatas;
    // Without this, each spin would add its segments to those of the last one.
    segments.clear();
    const auto& kinds = core.spinItemConfig.type;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SpinItemData item;
        if (kinds[i] == "gold") item = NSpinGoldData(gr);
        else if (kinds[i] == "diomd") item = NSpinDiomdData(dr);
        else if (kinds[i] == "skin") item = NSpinSkinData();
        else continue;
        // The ID is the position in the configured list, not in segments: a skipped kind leaves a
        // gap, so "gold", an unknown word and "skin" get IDs 0 and 2.
        item.ID = static_cast<int>(i);
        segments.push_back(item);
    }
    // With thresholds 0, 3000, 6000 a ratio of 4500 reads column 1. Skin does not depend on a
    // balance, so it reads column 0, and its weight drops to 0 from progress 9000.
    return {KindWeight(0, GetWightID(dr, core.spinStepHeadConfig)), KindWeight(1, GetWightID(gr, core.spinStepHeadConfig)),
            Quarn::QuarnSDK::Skin() < 9000 ? KindWeight(2, 0) : 0};
}

// The drawn weight index is also the index of the amount, so the weights and spinGoldHeadConfig
// must keep the same order.
SpinItemData ConfigurationMgr::NSpinGoldData(double goldRatio) const {
    const auto index = RandomUtil::RandomWeightIndex(GetSpinGoldID(goldRatio), "NSpinGoldData");
    return Segment(LucyAwardType::Gold, config::At(config::Core().spinGoldHeadConfig, static_cast<std::size_t>(index)));
}

SpinItemData ConfigurationMgr::NSpinDiomdData(double diamondRatio) const {
    const auto index = RandomUtil::RandomWeightIndex(GetSpinDimondID(diamondRatio), "NSpinDiomdData");
    return Segment(LucyAwardType::Diomond,
                   config::At(config::Core().spinDiamondHeadConfig, static_cast<std::size_t>(index)));
}

SpinItemData ConfigurationMgr::NSpinSkinData() const { return Segment(LucyAwardType::Skin, 1); }

}  // namespace RUVU
