/*
 * Supplies RewardRefreshAnimation with widgets and balances through its IConfig interface, so the
 * animation code needs no knowledge of the view.
 */
#pragma once
// The main view's counters: gold and diamond texts and the icons coins fly to.
#include "reward/counter/RewardRefreshAnimation.h"

namespace Reward {

class RewardRefreshConfig : public RewardRefreshAnimation::IConfig {
public:
    using AnimationType = RewardRefreshAnimation::AnimationType;

    // Keeps plain pointers without owning them, so the view must outlive this object's use. Null
    // is accepted for texts and icons.
    RewardRefreshConfig(ui::GObject* goldText, ui::GObject* diamondText, ui::GObject* goldIcon, ui::GObject* diamondIcon)
        : _goldText(goldText), _diamondText(diamondText), _goldIcon(goldIcon), _diamondIcon(diamondIcon) {}

    ui::GObject* GetEndIcon(AnimationType type) override;
    std::string GetAnimationUrl(AnimationType type) override;
    std::string GetFlyFinishSound(AnimationType type) override;
    int64_t GetCurrentValue(AnimationType type) override;
    // An empty name makes ShowFlyEffect skip its opening sound.
    std::string GetRewardSound(AnimationType) override { return {}; }
    void UpdateCurrentText(AnimationType type, int64_t value) override;

private:
    ui::GObject* _goldText;
    ui::GObject* _diamondText;
    ui::GObject* _goldIcon;
    ui::GObject* _diamondIcon;
};

}  // namespace Reward
