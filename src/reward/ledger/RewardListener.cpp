/*
 * Routes ledger events to callbacks grouped by balance kind, then event type; a kind nobody
 * registered for is silently ignored.
 */
#include "reward/ledger/RewardPresenter.h"

namespace Reward {

void RewardPresenter::Listener::Add(const void* objKey, RewardItemType itemType, EventType eventType,
                                    Action callback) {
    items.try_emplace(itemType).first->second.Add(objKey, eventType, std::move(callback));
}

// Searches every kind, since one owner may have registered for several.
void RewardPresenter::Listener::Remove(const void* objKey) {
    for (auto& [itemType, list] : items) list.Remove(objKey);
}

void RewardPresenter::Listener::EmitEvent(RewardItemType itemType, EventType eventType) {
    const auto found = items.find(itemType);
    if (found == items.end()) return;
    for (Action& callback : found->second[eventType]) callback();
}

}  // namespace Reward
