#pragma once
// Keeps the main view's gold and diamond counters in step with the ledger: a booking with an
// effect sends coins flying to the counter's icon, and the counter rolls to the new balance when the
// first one lands. While flights are pending, balance changes do not show at once.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "presenter/runtime/STimer.h"
#include "ui/UI.h"

namespace Reward {

class RewardRefreshAnimation {
public:
    enum class AnimationType : int32_t { Gold = 0, Cash = 1, Amazon = 2, MaxCount = 3 };

    struct AnimationEntry {
        double passTime = 0;
        double duration = 0;
        int64_t targetValue = 0, startValue = 0, deltaValue = 0, curValue = 0;
        bool running = false;
        bool isValueChange = false;
        bool isUpdateValueWith10000 = true;
        int flyCount = 0;
        AnimationType animationType = AnimationType::Gold;

        void StartRoll(int64_t to, double seconds);
        // Advances a roll; true when the shown value changed.
        bool Advance(double dt);
    };

    class IConfig {
    public:
        virtual ~IConfig() = default;
        virtual ui::GObject* GetEndIcon(AnimationType type) = 0;
        virtual std::string GetAnimationUrl(AnimationType type) = 0;
        virtual std::string GetFlyFinishSound(AnimationType type) = 0;
        virtual int64_t GetCurrentValue(AnimationType type) = 0;
        virtual std::string GetRewardSound(AnimationType type) = 0;
        virtual void UpdateCurrentText(AnimationType type, int64_t value) = 0;
    };

    explicit RewardRefreshAnimation(std::shared_ptr<IConfig> config);
    ~RewardRefreshAnimation();
    RewardRefreshAnimation(const RewardRefreshAnimation&) = delete;
    RewardRefreshAnimation& operator=(const RewardRefreshAnimation&) = delete;

    void ShowFlyEffect(AnimationType type, int64_t rewardVal);
    void ShowNumberRoll(AnimationType type);
    void CheckAndSyncCurrentValue(AnimationType type);
    void SyncCurrentValue(AnimationType type);
    void UpdatePos(float x, float y);
    void Dispose();

    const AnimationEntry& entry(AnimationType type) const { return _animationList[Index(type)]; }

private:
    static std::size_t Index(AnimationType type) { return static_cast<std::size_t>(type); }
    void Listen();
    void Update();
    void OnFlyAnimationFinish(AnimationType type);
    void CreateFlyCoin(AnimationType type, int index);
    void FlyToIcon(ui::GComponent* holder, ui::GObject* endIcon, AnimationType type);

    ui::Vector2 _pos;
    std::array<AnimationEntry, 3> _animationList;
    std::shared_ptr<IConfig> _config;
    Master::STimer _timer;
};

}  // namespace Reward
