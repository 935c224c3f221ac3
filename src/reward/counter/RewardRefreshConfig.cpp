/*
 * Binds the two counters to ledger balances and to the widgets given at construction. Gold and
 * Cash each have an icon, an effect and a text; Amazon gets a null icon, empty strings and 0, so
 * it neither flies nor shows.
 */
#include "reward/counter/RewardRefreshConfig.h"

#include "reward/ledger/RewardPresenter.h"

namespace Reward {

ui::GObject* RewardRefreshConfig::GetEndIcon(AnimationType type) {
    if (type == AnimationType::Gold) return _goldIcon;
    return type == AnimationType::Cash ? _diamondIcon : nullptr;
}

std::string RewardRefreshConfig::GetAnimationUrl(AnimationType type) {
    if (type == AnimationType::Gold) return "ui://EffectView/GoldEffect";
    return type == AnimationType::Cash ? "ui://8lo32lkn9mtvr" : "";
}

std::string RewardRefreshConfig::GetFlyFinishSound(AnimationType type) {
    return type == AnimationType::Amazon ? "" : "Audio/通用_数字增加";
}

// Needs a live ledger; RewardRefreshAnimation checks for one before its first sync and before it
// registers listeners.
int64_t RewardRefreshConfig::GetCurrentValue(AnimationType type) {
    RewardPresenter* ledger = RewardPresenter::Instance();
    if (type == AnimationType::Gold) return ledger->GetAtomCount(RewardItemType::Gold);
    return type == AnimationType::Cash ? ledger->GetAtomCount(RewardItemType::Cash) : 0;
}

// Values arrive in atoms and are formatted by the ledger; a null text is skipped.
void RewardRefreshConfig::UpdateCurrentText(AnimationType type, int64_t value) {
    if (type == AnimationType::Gold && _goldText) _goldText->SetText(RewardPresenter::AtomToString(RewardItemType::Gold, value));
    if (type == AnimationType::Cash && _diamondText)
        _diamondText->SetText(RewardPresenter::AtomToString(RewardItemType::Cash, value));
}

}  // namespace Reward
