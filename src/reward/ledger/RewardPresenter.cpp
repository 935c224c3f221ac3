/*
 * Books awards and costs on the balances held in the option's data. Units become atoms first, and
 * every accepted booking ends in AddAtom, which emits the effect, writes the balance, marks the
 * option dirty, announces the change and then runs the tracking. OnInit has to run before any
 * booking, because the others work through the pointers it sets.
 */
#include "reward/ledger/RewardPresenter.h"

#include <algorithm>

#include "engine/Log.h"
#include "presenter/option/SDataManager.h"
#include "presenter/util/Util.h"

namespace Reward {

void RewardPresenter::OnInit() {
    _option = &Master::SDataManager::GetOption<RewardData>();
    _data = &_option->data;
}

void RewardPresenter::AddAtom(RewardItemType itemType, int64_t deltaAtom, int effectType, int way) {
    if (deltaAtom == 0) return;
    // Before the balance changes, so a counter can hold the old value while its effect plays.
    if (deltaAtom >= 1 && effectType == EffectRoll) _listener.EmitEvent(itemType, EventType::OnNumberRoll);
    if (deltaAtom >= 1 && effectType == EffectFly) _listener.EmitEvent(itemType, EventType::OnShowFlyEffect);
    // TrackChange compares the gold before and after a booking, so the old value must be read
    // ahead of the write below.
    const int64_t goldAtomBefore = GetAtomCount(RewardItemType::Gold);
    int64_t& balance = _data->items[itemType];
    // A debit larger than the balance leaves zero: 30000 atoms with a delta of -50000 sum to
    // -20000 and are stored as 0.
    balance = std::max<int64_t>(0, SaturatedAdd(balance, deltaAtom));
    if (deltaAtom < 0 && way == WayCounted) {
        int64_t& spent = _data->redeemCosts[itemType];
        // The lowest 64-bit value has no positive counterpart, so negating it would overflow; the
        // largest value stands in for it.
        spent = SaturatedAdd(spent, deltaAtom == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max()
                                                                                      : -deltaAtom);
    }
    _option->SetDirty(true);
    _listener.EmitEvent(itemType, EventType::OnCountChange);
    TrackChange(itemType, goldAtomBefore);
}

void RewardPresenter::Add(RewardItemType itemType, double delta, int effectType) {
    if (const auto atoms = CheckedAtomUnit(delta)) AddAtom(itemType, *atoms, effectType, WayOrdinary);
    else RefuseAmount("Add", Master::Util::ToText(delta));
}

bool RewardPresenter::Cost(RewardItemType itemType, double delta, int way) {
    const auto atoms = CheckedAtomUnit(delta);
    if (!atoms) return RefuseAmount("Cost", Master::Util::ToText(delta));
    return delta > 0 && CostAtom(itemType, *atoms, way);
}

bool RewardPresenter::RefuseAmount(const char* booking, const std::string& amount) {
    engine::log::Error(Master::Util::ToLogMessage("RewardPresenter", std::string(booking) + " refused an amount out of range",
                                                  amount));
    return false;
}

bool RewardPresenter::CostAtom(RewardItemType itemType, int64_t atoms, int way) {
    if (GetAtomCount(itemType) < atoms) return false;
    // Cost passes only amounts above zero, so the negation cannot overflow and AddAtom sees a
    // debit.
    AddAtom(itemType, -atoms, EffectNone, way);
    return true;
}

void RewardPresenter::Clear(RewardItemType itemType) {
    if (GetAtomCount(itemType) == 0) return;
    _data->items[itemType] = 0;
    _option->SetDirty(true);
    _listener.EmitEvent(itemType, EventType::OnCountChange);
}

}  // namespace Reward
