// Which skins a chip reward goes to and how many chips it gives.
#include "skin_chip/SkinChipPresenter.h"

#include "skin_chip/SkinUtil.h"

namespace Redeem {
namespace {

constexpr std::size_t DoubledFromSkins = 6;

}  // namespace

// Each skin weighs by the column of its own progress.
std::vector<int> SkinChipPresenter::SkinWeights(GameOutType t) {
    std::vector<int> weights;
    for (const SkinChipMeta& meta : GetSkinChipListMeta(t)) {
        const auto column = static_cast<std::size_t>(GetStepIndex(static_cast<double>(GetCurProgress(t, meta.id))));
        weights.push_back(column < meta.weights.size() ? meta.weights[column] : 0);
    }
    return weights;
}

const SkinChipPresenter::SkinChipMeta* SkinChipPresenter::GetRandomSkinChipRoleMeta(GameOutType t) {
    const int index = SkinUtil::GetRandomWeightIndex(SkinWeights(t), "GetRandomSkinChipRoleMeta");
    return index < 0 ? nullptr : &GetSkinChipListMeta(t)[static_cast<std::size_t>(index)];
}

// A draw that comes to no chips (weights all 0, an amount missing) adds no card.
std::vector<SkinChipRewardEntry> SkinChipPresenter::GetRandomChipList(GameOutType t) {
    std::vector<GameOutType> games = t == GameOutType::NO ? AllGameTypes() : std::vector<GameOutType>{t};
    std::vector<SkinChipRewardEntry> list;
    for (GameOutType game : games) {
        const SkinChipMeta* meta = GetRandomSkinChipRoleMeta(game);
        if (!meta) continue;
        SkinChipRewardEntry entry = GetSingleRewardChip(game, meta->id);
        if (entry.rewardChipCount > 0) list.push_back(std::move(entry));
    }
    return list;
}

SkinChipRewardEntry SkinChipPresenter::GetSingleRewardChip(GameOutType t, int id) {
    return {CalcRewardChipCount(t, id), GetSkinChipShowEntry(t, id), t};
}

// The weight row of the skin's progress (the last whose threshold it reached, else the first); up
// to the doubling threshold, games with many skins give twice the amount.
int64_t SkinChipPresenter::CalcRewardChipCount(GameOutType t, int id) {
    const Quarn::SkinChipConfig& c = skinChipConfig();
    if (c.config.empty()) return 0;
    const int64_t p = GetCurProgress(t, id);
    const Quarn::SkinChipConfig::CountWeightItem* row = &c.config.front();
    for (const auto& item : c.config)
        if (static_cast<double>(item.progress) <= static_cast<double>(p)) row = &item;
    const int index = SkinUtil::GetRandomWeightIndex(row->weight, "CalcRewardChipCount");
    if (index < 0 || static_cast<std::size_t>(index) >= c.rewardCountList.size()) return 0;
    int64_t count = c.rewardCountList[static_cast<std::size_t>(index)];
    if (p <= c.skinChipDoubled && GetSkinChipListMeta(t).size() >= DoubledFromSkins) count *= 2;
    return count;
}

// The first skin with the strictly largest weight; the first skin when none weighs anything.
std::vector<SkinChipRewardEntry> SkinChipPresenter::GetNewbieRewardList() {
    std::vector<SkinChipRewardEntry> list;
    for (GameOutType t : AllGameTypes()) {
        const auto& metas = GetSkinChipListMeta(t);
        if (metas.empty()) continue;
        const std::vector<int> weights = SkinWeights(t);
        std::size_t best = 0;
        for (std::size_t i = 1; i < weights.size(); ++i)
            if (weights[i] > weights[best]) best = i;
        list.push_back({NewbieChips, GetSkinChipShowEntry(t, metas[best].id), t});
    }
    return list;
}

}  // namespace Redeem
