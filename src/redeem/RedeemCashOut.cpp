// The checks and the cash-out: the ledger is charged only once the order can be stored, and the
// order is written at once, so money is never taken without its order.
#include <algorithm>
#include <cctype>

#include "engine/Device.h"
#include "presenter/option/SDataManager.h"
#include "presenter/runtime/SPlayer.h"
#include "redeem/RedeemPresenter.h"
#include "reward/ledger/RewardPresenter.h"
#include "sdk/ab/CoreDataPresenter.h"

namespace Redeem {
namespace {

using Reward::RewardItemType;
using Reward::RewardPresenter;

bool Reachable() { return engine::Device::internetReachability() != engine::NetworkReachability::NotReachable; }

int64_t Atoms(RewardItemType type) { return RewardPresenter::Instance()->GetAtomCount(type); }

}  // namespace

bool RedeemPresenter::HasRedeemOut(OutType t) const {
    return std::any_of(_data->cashOutRecords.begin(), _data->cashOutRecords.end(),
                       [t](const auto& record) { return record.second.collectType == static_cast<int>(t); });
}

// A text that passes holds only the characters 0 to 9, so its size in bytes is also its number of
// digits.
bool RedeemPresenter::IsValidAccount(const std::string& inputVal) {
    return inputVal.size() >= MinAccountLength && inputVal.size() <= MaxAccountLength &&
           std::all_of(inputVal.begin(), inputVal.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The network is tested first, so an unknown entry also answers NetworkError while offline.
ResultCode RedeemPresenter::AllowDoRedeem(int redeemId) const {
    if (!Reachable()) return ResultCode::NetworkError;
    const auto item = GetRedeemItem(redeemId);
    return item ? CheckEntry(*item) : ResultCode::Error;
}

// Reaching the target exactly is enough, since each test is a strict less-than. Balances are
// counted in atoms and collectTarget is not, so the target is converted before comparing. A stored
// outType that matches no case drops out of the switch and gives Error.
ResultCode RedeemPresenter::CheckEntry(const Quarn::RedeemConfig::ItemMeta& item) const {
    switch (static_cast<OutType>(item.outType)) {
        case OutType::Task:
            return TaskTargetVal() < Quarn::CoreDataPresenter::GameAbData().targt_blocks ? ResultCode::TargetNotReached
                                                                                          : ResultCode::Ok;
        case OutType::Diamond:
            return Atoms(RewardItemType::Cash) < RewardPresenter::ToAtomUnit(item.collectTarget) ? ResultCode::NotEnoughDiamond
                                                                                                 : ResultCode::Ok;
        case OutType::Gold:
            return Atoms(RewardItemType::Gold) < RewardPresenter::ToAtomUnit(item.collectTarget) ? ResultCode::NotEnoughGold
                                                                                                 : ResultCode::Ok;
    }
    return ResultCode::Error;
}

// Two orders of one entry can carry the same time, and emplace would silently keep the older
// record under a shared key. For entry 7 at time 1700 the keys run 7_7_1700, 7_7_1700_2,
// 7_7_1700_3.
std::string RedeemPresenter::FreeOrderKey(int redeemId, int64_t time) const {
    const std::string id = std::to_string(redeemId);
    const std::string base = id + "_" + id + "_" + std::to_string(time);
    std::string key = base;
    for (int suffix = 2; _data->cashOutRecords.contains(key); ++suffix) key = base + "_" + std::to_string(suffix);
    return key;
}

// Without the clock's time yet an order could not be keyed or dated: nothing is charged. The
// charge and the order are one action: neither reaches the disk without the other.
ResultCode RedeemPresenter::DoRedeem(int redeemId, const std::string& inputVal, RedeemGameType gameType) {
    // A named local, so the hold lasts until the function returns, past both the charge and the
    // insertion below. A temporary would end on this line.
    const Master::SActionHold cashOut = Master::SDataManager::BeginAction();
    const ResultCode allowed = AllowDoRedeem(redeemId);
    if (allowed != ResultCode::Ok) return allowed;
    if (!IsValidAccount(inputVal)) return ResultCode::PleaseCheckTheFormat;
    const int64_t now = Master::SPlayer::curTime();
    if (now == 0) return ResultCode::NetworkError;
    // The optional can be dereferenced here because AllowDoRedeem answers Ok only after finding
    // this entry.
    const auto item = *GetRedeemItem(redeemId);
    const auto outType = static_cast<OutType>(item.outType);
    const std::string orderKey = FreeOrderKey(redeemId, now);
    RewardPresenter* ledger = RewardPresenter::Instance();
    // At most one of the two charges runs, chosen by the entry's type; a Task entry costs nothing.
    // Every check that can refuse the order comes before this point, and a charge that fails
    // returns before a record is built.
    if (outType == OutType::Diamond && !ledger->Cost(RewardItemType::Cash, item.collectTarget, RewardPresenter::WayOrdinary))
        return ResultCode::NotEnoughDiamond;
    if (outType == OutType::Gold && !ledger->Cost(RewardItemType::Gold, item.collectTarget, RewardPresenter::WayOrdinary))
        return ResultCode::NotEnoughGold;

    RedeemRecordData record;
    record.orderKey = orderKey;
    record.redeemId = item.id;
    record.createTime = now;
    record.rewardVal = item.rewardVal;
    // HasRedeemOut searches the stored orders by this value.
    record.collectType = item.outType;
    record.collectTarget = item.collectTarget;
    record.centerText = inputVal;
    record.gameType = static_cast<int>(gameType);
    // Only the two fields set here are filled, to borrow the entry's scaling for the chosen game.
    // The record keeps both the unscaled rewardVal and this result.
    RedeemShowEntry scaled;
    scaled.rewardVal = item.rewardVal;
    scaled.scales = redeemConfig().scales;
    record.payoutVal = scaled.GetRewardValWithGameID(gameType);
    // FreeOrderKey has made sure the key is unused, so this insertion takes place. The event comes
    // last so that listeners, such as the dialog refreshing its cards, already find the new order
    // in the data.
    _data->cashOutRecords.emplace(record.orderKey, record);
    Dirty();
    _listener.EmitEvent(EventType::OnCashOutOk);
    return ResultCode::Ok;
}

}  // namespace Redeem
