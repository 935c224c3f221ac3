/*
 * Joins the redeem configuration with the player's live counts to make the entries the cards show,
 * and keeps the stored redeem state. OnInit must run first, since the setters write through the
 * option and data pointers it fetches. Each setter here returns early on an unchanged value, so
 * the option is marked dirty only for a real change. GetRedeemShowList builds its entries through
 * GetRedeemShowEntry, so a list and a single card follow the same rules.
 */
#include "redeem/RedeemPresenter.h"

#include <algorithm>

#include "engine/Log.h"
#include "icon_theme/DiamondIconManager.h"
#include "presenter/option/SDataManager.h"
#include "redeem/RedeemBoard.h"
#include "reward/ledger/RewardPresenter.h"
#include "sdk/ab/CoreDataPresenter.h"

namespace Redeem {
namespace {

using Reward::RewardItemType;
using Reward::RewardPresenter;

int64_t Atoms(RewardItemType type) { return RewardPresenter::Instance()->GetAtomCount(type); }

}  // namespace

void RedeemPresenter::OnInit() {
    _option = &Master::SDataManager::GetOption<RedeemData>();
    _data = &_option->data;
    // Both callbacks hold this presenter, so it has to outlive the connection.
    DiamondIconManager::Connect({[this] { return isReceiveGuideVal(); }, [this] { OnChooseGameChanges(); }});
}

void RedeemPresenter::Dirty() { _option->SetDirty(true); }

void RedeemPresenter::SetisReceiveGuideVal(bool value) {
    if (_data->isReceiveGuideVal == value) return;
    _data->isReceiveGuideVal = value;
    Dirty();
}

void RedeemPresenter::SetguideId(int value) {
    if (_data->guideId == value) return;
    _data->guideId = value;
    Dirty();
}

void RedeemPresenter::SetIsShowSelectGame(bool value) {
    if (_data->isShowSelectGame == value) return;
    _data->isShowSelectGame = value;
    Dirty();
}

bool RedeemPresenter::showAddRedeem() { return Quarn::CoreDataPresenter::GameAbData().showAddRedeem(); }

// Without a source from the board the level is 0, so a task simply shows no progress.
int64_t RedeemPresenter::TaskTargetVal() const {
    const auto& source = RedeemBoard::instance().maxBlockLevel;
    return source ? source() : 0;
}

const Quarn::RedeemConfig& RedeemPresenter::redeemConfig() {
    // Static because a reference to it is returned. Until the configuration is there, callers see
    // empty lists and need no null check.
    static const Quarn::RedeemConfig empty;
    const Quarn::GameCoreConfig* config = Quarn::CoreDataPresenter::GameCoreConfig();
    return config ? config->redeems : empty;
}

std::optional<Quarn::RedeemConfig::ItemMeta> RedeemPresenter::GetRedeemItem(int redeemId) const {
    const auto& list = redeemConfig().redeemList;
    auto found = list.find(std::to_string(redeemId));
    if (found == list.end()) return std::nullopt;
    return found->second;
}

std::vector<RedeemShowEntry> RedeemPresenter::GetRedeemShowList() const {
    std::vector<RedeemShowEntry> entries;
    const bool withTasks = showAddRedeem();
    for (const auto& [key, item] : redeemConfig().redeemList) {
        if (static_cast<OutType>(item.outType) == OutType::Task && !withTasks) continue;
        // The entry is looked up again by the item's id, so the id has to match the key it is
        // listed under.
        if (auto entry = GetRedeemShowEntry(item.id)) entries.push_back(std::move(*entry));
    }
    // Stable, so entries with the same index keep the order in which the configuration listed
    // them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RedeemShowEntry& a, const RedeemShowEntry& b) { return a.index < b.index; });
    return entries;
}

// A target of 0 would divide the card's progress by zero: such an entry is a configuration fault
// and is not offered.
std::optional<RedeemShowEntry> RedeemPresenter::GetRedeemShowEntry(int redeemId) const {
    const auto item = GetRedeemItem(redeemId);
    if (!item) return std::nullopt;
    RedeemShowEntry entry;
    entry.index = item->index;
    entry.redeemId = item->id;
    entry.outType = static_cast<OutType>(item->outType);
    entry.collectTarget = item->collectTarget;
    entry.rewardVal = item->rewardVal;
    entry.scales = redeemConfig().scales;
    switch (entry.outType) {
        case OutType::Task:
            entry.curCount = TaskTargetVal();
            // A configured target of 0 or less counts as 1, and one above MaxShownTaskTarget is
            // cut to it.
            entry.target = std::min<int64_t>(std::max(Quarn::CoreDataPresenter::GameAbData().targt_blocks, 1),
                                             MaxShownTaskTarget);
            break;
        case OutType::Diamond:
            entry.curCount = Atoms(RewardItemType::Cash);
            // The balance is in atoms, so the target is converted too; otherwise the progress
            // would divide two different units. Gold is compared in plain counts on both sides.
            entry.target = RewardPresenter::ToAtomUnit(item->collectTarget);
            break;
        case OutType::Gold:
            entry.curCount = RewardPresenter::Instance()->GetCount(RewardItemType::Gold);
            entry.target = item->collectTarget;
            break;
    }
    if (entry.target <= 0) {
        engine::log::Error("RedeemPresenter: entry " + std::to_string(redeemId) + " has no target; it is not offered");
        return std::nullopt;
    }
    // Divided as doubles, since whole numbers would give 0 until the target is reached. The result
    // is not capped: 1500 of 1000 gives 1.5.
    entry.progress = static_cast<double>(entry.curCount) / static_cast<double>(entry.target);
    entry.tabIcon = "ui://Redeems/ico_" + OutTypeName(entry.outType);
    return entry;
}

// The result is in the configuration's units, not atoms. Without a diamond entry the start value
// 2147483647 comes back.
int64_t RedeemPresenter::minTargetDiamond() const {
    int64_t least = 2147483647;
    for (const auto& [key, item] : redeemConfig().redeemList)
        if (static_cast<OutType>(item.outType) == OutType::Diamond) least = std::min(least, item.collectTarget);
    return least;
}

// This is the least payout, not the least cost, and the two may come from different entries. With
// costs 10 and 20 paying 500 and 300, minTargetDiamond gives 10 and this gives 300.
int64_t RedeemPresenter::minTargetCash() const {
    int64_t least = 2147483647;
    for (const auto& [key, item] : redeemConfig().redeemList)
        if (static_cast<OutType>(item.outType) == OutType::Diamond) least = std::min(least, item.rewardVal);
    return least;
}

}  // namespace Redeem
