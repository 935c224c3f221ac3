#include "reward/ledger/RewardPresenter.h"

#include <algorithm>

#include "presenter/option/SDataManager.h"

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
    const int64_t goldAtomBefore = GetAtomCount(RewardItemType::Gold);
    int64_t& balance = _data->items[itemType];
    balance = std::max<int64_t>(0, balance + deltaAtom);
    if (deltaAtom < 0 && way == WayCounted) _data->redeemCosts[itemType] -= deltaAtom;
    _option->SetDirty(true);
    _listener.EmitEvent(itemType, EventType::OnCountChange);
    TrackChange(itemType, goldAtomBefore);
}

bool RewardPresenter::CostAtom(RewardItemType itemType, int64_t atoms, int way) {
    if (GetAtomCount(itemType) < atoms) return false;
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
